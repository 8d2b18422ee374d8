// Gives every test fresh page, zoom, file and selection state, as the
// program has them at start, next to the harness's own resets.
#include "model/drawing_files.h"
#include "model/file_state.h"
#include "model/selection_ops.h"
#include "model/temp_drawing.h"
#include "render/page_layout.h"
#include "model/page_view.h"

#include <gtest/gtest.h>

namespace {

class FilesStateReset final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        model::pageView() = model::PageView{};
        render::layoutPreview() = render::LayoutPreview{};
        render::filePreviewLayout() = render::FilePreviewLayout{};
        model::fileState() = model::FileState{};
        model::selection() = model::SelectionState{};
        model::filePreview() = model::FilePreview{};
        model::resetDrawingFileWriter();
        model::forgetDrawingName();
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FilesStateReset);
    return true;
}();

}  // namespace
