#include "model/section_text.h"

namespace model {

SectionText::SectionText(const QString& text)
    : buffer_(text.isEmpty() ? nullptr : std::make_shared<QString>(text)), length_(text.size())
{
}

SectionText& SectionText::operator=(const QString& text)
{
    *this = SectionText(text);
    return *this;
}

SectionText& SectionText::operator+=(QStringView more)
{
    if (more.isEmpty()) return *this;
    if (!buffer_ || buffer_->size() != length_) {
        // Another copy has grown the shared buffer past our end (or there is
        // none yet): continue in a buffer of our own.
        auto own = std::make_shared<QString>();
        own->reserve(std::max<qsizetype>(2 * (length_ + more.size()), 256));
        own->append(view());
        buffer_ = std::move(own);
    }
    buffer_->append(more);
    length_ = buffer_->size();
    return *this;
}

QString SectionText::toString() const
{
    if (!buffer_) return QString();
    if (buffer_->size() == length_) return *buffer_;
    return buffer_->left(length_);
}

QStringView SectionText::view() const
{
    if (!buffer_) return QStringView();
    return QStringView(buffer_->constData(), length_);
}

void SectionText::clear()
{
    buffer_.reset();
    length_ = 0;
}

}  // namespace model
