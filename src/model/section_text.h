#pragma once
// A section text (the device or label record lines, each ended by CR LF) that
// can be copied in constant time. Placing a device appends one record line and
// then takes an undo snapshot of the whole text; with a plain string every
// snapshot would copy the whole section, so adding n devices would cost n².
// Here copies share one growing buffer and remember their own length: an
// append at the end of the buffer extends it in place without disturbing the
// shorter views that other copies hold; any other change starts a buffer of
// its own.
#include <QString>
#include <QStringView>

#include <memory>

namespace model {

class SectionText {
public:
    SectionText() = default;
    SectionText(const QString& text);  // NOLINT: a section text is a text
    SectionText& operator=(const QString& text);

    SectionText& operator+=(QStringView more);
    SectionText& operator+=(const QString& more) { return *this += QStringView(more); }

    QString toString() const;
    operator QString() const { return toString(); }  // NOLINT
    QStringView view() const;

    qsizetype size() const { return length_; }
    bool isEmpty() const { return length_ == 0; }
    void clear();

    friend bool operator==(const SectionText& a, const SectionText& b) { return a.view() == b.view(); }
    friend bool operator==(const SectionText& a, const QString& b) { return a.view() == QStringView(b); }

private:
    std::shared_ptr<QString> buffer_;
    qsizetype length_ = 0;
};

}  // namespace model
