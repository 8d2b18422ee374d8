// The IEC and Electronic libraries: their tables against the button lists,
// and their fills on a bench palette, failures included.
#include "app/error_report.h"
#include "app/folders.h"
#include "icons/icon_registry.h"
#include "mainwindow/tool_state.h"
#include "model/edit_state.h"
#include "model/drawing.h"
#include "palette/electronic_palette.h"
#include "palette/iec_palette.h"
#include "palette/palette_fixture.h"
#include "platform/runtime_error.h"
#include "support/fake_label_controls.h"
#include "support/scripted_prompts.h"
#include "symbols/device_kind_table.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace palette;
using mainwindow::tool;
using testsupport::LibraryButton;

namespace {

// One parameter row per built-in library: the table getter, the golden file that lists its
// buttons, how many buttons it has, how many picture pairs a fill draws, and whether the fill
// raises DrawingButtonImages while it draws. The name field also names the instantiated tests.
struct Library {
    const char* name;
    const PaletteLibrary& (*table)();
    const char* golden;
    int buttons;
    int pairs;  // picture pairs a fill draws: rows 0 and the variant rows
    bool guards;
};

// IEC has 88 buttons and 115 picture pairs and raises the guard; Electronic has 61 buttons and 104
// pairs and does not.
const Library IEC{"IEC", &IECLibrary, "iec_buttons.txt", 88, 115, true};
const Library Electronic{"Electronic", &ElectronicLibrary, "electronic_buttons.txt", 61, 104, false};

// Reads each button's index, caption, key, picture count, routines and scale from the library's
// golden file.
std::vector<LibraryButton> golden(const Library& l) { return testsupport::libraryButtons(QLatin1String(l.golden)); }

// Matches the icon routine signature so it can replace an icon, and raises Overflow before drawing
// anything.
void raiseOverflow(platform::Surface&, float&, float&, std::int32_t&, QString&)
{
    platform::raiseError(platform::err::Overflow);
}

// An absent log reads as an empty string, which FileNotFoundPassesWithoutAWord relies on.
QString errorLog()
{
    QFile log(app::folders().DataFilesFolder + QStringLiteral("Error Log.txt"));
    return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
}

class BuiltInLibraryTest : public ::testing::TestWithParam<Library> {
protected:
    // Fills the bench's buttons with the parameter's library, drawing through the bench's test
    // picture surface.
    void fill() { FillBuiltInLibrary(GetParam().table(), bench.cmdSym, bench.picTestSymbol); }
    testsupport::PaletteBench bench;
};

}  // namespace

TEST_P(BuiltInLibraryTest, TableHoldsTheLibrarysButtonsInOrder)
{
    const std::vector<LibraryButton> rows = golden(GetParam());
    const std::vector<PaletteEntry>& table = GetParam().table().PaletteCaptionTable;
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(GetParam().buttons));
    ASSERT_EQ(table.size(), rows.size());
    EXPECT_EQ(GetParam().table().GuardsRecording, GetParam().guards);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const LibraryButton& b = rows[n];
        const PaletteEntry& e = table[n];
        SCOPED_TRACE(b.caption.toStdString());
        EXPECT_EQ(e.Caption, b.caption);
        EXPECT_EQ(e.Condition, EntryCondition::Always);  // no button depends on the screen
        // The arming key is derived from the caption alone and must equal the golden key.
        EXPECT_EQ(symbols::ArmingKey(e.Caption, QString()), b.key);
        ASSERT_EQ(static_cast<int>(e.Pictures.size()), b.pictures);
        for (int v = 0; v < b.pictures; ++v) {
            const PictureSource& s = e.Pictures[static_cast<std::size_t>(v)];
            EXPECT_EQ(s.Routine, b.routines[v]) << "variant " << v;
            EXPECT_EQ(s.ScaleX, b.scale.toFloat()) << "variant " << v;
            // The two scales are equal for every picture.
            EXPECT_EQ(s.ScaleY, s.ScaleX);
            EXPECT_EQ(s.Rotation, v);  // MyRotation, or IconVariant, is the row drawn
            // Routines named Insert… draw devices; all the others are icons, and each of those
            // must be in the icon index.
            const bool device = b.routines[v].startsWith(QLatin1String("Insert"));
            EXPECT_EQ(s.SourceKind, device ? PictureSource::Kind::Device : PictureSource::Kind::Icon);
            if (device) continue;
            // Every icon stands in the index, in the form that takes the scale
            // exactly where the library gives one.
            const icons::IconRoutine* r = icons::FindIcon(s.Routine);
            ASSERT_NE(r, nullptr) << s.Routine.toStdString();
            EXPECT_EQ(r->Form != icons::IconForm::Plain, b.scale != QLatin1String("1")) << s.Routine.toStdString();
        }
    }
}

TEST(IECLibraryTable, DevicePicturesStandAtTheirOriginsPerVariant)
{
    struct Case {
        int button;
        const char* key;
        std::vector<std::pair<float, float>> origins;  // per variant
        float scale;
    };
    // The six device buttons with their origins per variant. Their 2 + 2 + 4 + 4 + 2 + 2 pictures
    // make up all 16 device pictures counted below.
    const std::vector<Case> cases = {
        {14, "InsertIECConnector", {{0.125f, 0.5f}, {0.125f, 0.5f}}, 3.0f},
        {15, "InsertIECConnector90", {{0.5f, 0.125f}, {0.5f, 0.125f}}, 3.0f},
        {24, "InsertIECMHPBVert", {{0.5f, 0.125f}, {0.625f, 0.125f}, {0.5f, 0.125f}, {0.625f, 0.125f}}, 1.5f},
        {25, "InsertIECMHPBHorz", {{0.125f, 0.5f}, {0.125f, 0.5f}, {0.125f, 0.75f}, {0.125f, 0.75f}}, 1.5f},
        {54, "InsertIECPSHorz", {{0.125f, 0.625f}, {0.125f, 0.75f}}, 1.5f},
        {55, "InsertIECPSVert", {{0.5f, 0.125f}, {0.75f, 0.125f}}, 1.5f},
    };
    const std::vector<PaletteEntry>& table = IECLibrary().PaletteCaptionTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const PaletteEntry& e = table[static_cast<std::size_t>(c.button)];
        ASSERT_EQ(e.Pictures.size(), c.origins.size());
        for (std::size_t v = 0; v < c.origins.size(); ++v) {
            EXPECT_EQ(e.Pictures[v].X, c.origins[v].first) << v;
            EXPECT_EQ(e.Pictures[v].Y, c.origins[v].second) << v;
            EXPECT_EQ(e.Pictures[v].ScaleX, c.scale);
        }
    }
    // Every other picture of the library is an icon in the unit box.
    int devicePictures = 0;
    // Counting device pictures over the whole table checks that no other button draws a device.
    for (const PaletteEntry& e : table)
        for (const PictureSource& s : e.Pictures) devicePictures += s.SourceKind == PictureSource::Kind::Device;
    EXPECT_EQ(devicePictures, 16);
}

TEST_P(BuiltInLibraryTest, FillShowsTheButtonsOnEveryScreenAndHidesTheRest)
{
    const std::vector<LibraryButton> rows = golden(GetParam());
    // The fill runs once on a tall screen and once on a short one, and must give the same buttons
    // both times.
    for (const std::int16_t tall : {1, 0}) {
        SCOPED_TRACE(tall ? "tall screen" : "short screen");
        model::editState().TallScreen = tall;
        // Button 92 carries a user caption and every orientation is set to 1, to show that the
        // fill resets all 92 orientations to 0 and leaves button 92 alone.
        palette::setTag(bench.cmdSym(92), QStringLiteral("Motor"));
        bench.cmdSym(92)->setToolTip(QStringLiteral("Motor"));
        model::editState().SymbolOrientation.assign(92, 1);
        fill();
        const PaletteState& p = paletteState();
        for (const LibraryButton& b : rows) {
            const int i = b.index;
            SCOPED_TRACE(b.caption.toStdString());
            EXPECT_EQ(bench.tag(i), b.caption);
            EXPECT_EQ(bench.tip(i), b.caption);
            EXPECT_TRUE(bench.visible(i));
            // A button with more than one picture is flagged -1, otherwise 0. Each row below its
            // picture count holds a picture in both the plain and the selected image sets.
            EXPECT_EQ(p.ButtonHasVariants[static_cast<std::size_t>(i)], b.pictures > 1 ? -1 : 0);
            for (int v = 0; v < VariantRows; ++v) {
                EXPECT_EQ(p.ButtonImages.holdsPicture(v, i), v < b.pictures) << "row " << v;
                EXPECT_EQ(p.ButtonImagesSelected.holdsPicture(v, i), v < b.pictures) << "row " << v;
            }
            // The button face shows the row-0 picture.
            EXPECT_EQ(Picture(bench.cmdSym(i)), p.ButtonImages(0, i));
        }
        // Every button from the library's count up to 91 is cleared, hidden and left without
        // pictures.
        for (int i = GetParam().buttons; i <= 91; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(bench.tag(i).isEmpty());
            EXPECT_TRUE(bench.tip(i).isEmpty());
            EXPECT_FALSE(bench.visible(i));
            EXPECT_TRUE(Picture(bench.cmdSym(i)).isNull());
            EXPECT_EQ(p.ButtonHasVariants[static_cast<std::size_t>(i)], 0);
            for (int v = 0; v < VariantRows; ++v) EXPECT_FALSE(p.ButtonImages.holdsPicture(v, i));
        }
        EXPECT_EQ(model::editState().SymbolOrientation, std::vector<std::int16_t>(92, 0));
        EXPECT_EQ(bench.tag(92), QLatin1String("Motor"));  // the user buttons are not the library's
        EXPECT_EQ(bench.tip(92), QLatin1String("Motor"));
    }
}

TEST_P(BuiltInLibraryTest, EachPairIsDrawnOnTheButtonFaceThenOnCyan)
{
    fill();
    std::vector<double> backgrounds;
    // Each pair is drawn on the button face color and then on SelectedBackColor, so the background
    // changes alternate and number twice the pairs.
    for (const platform::SurfaceCall& c : bench.picTestSymbol.calls())
        if (c.op == QLatin1String("BackColor")) backgrounds.push_back(c.value);
    ASSERT_EQ(backgrounds.size(), static_cast<std::size_t>(GetParam().pairs) * 2);
    for (std::size_t k = 0; k < backgrounds.size(); ++k)
        EXPECT_EQ(backgrounds[k], k % 2 == 0 ? ButtonFaceColor() : SelectedBackColor) << k;
}

TEST_P(BuiltInLibraryTest, TheRecordingGuardIsRaisedOnlyByALibraryWithDevicePictures)
{
    // This is static because the captureless lambda below can only reach a variable with static
    // storage.
    static std::vector<std::int16_t> guardSeen;
    // The ground icon is replaced by a probe that records the guard each time it is drawn, once on
    // each background.
    const testsupport::IconSwap swap(icons::plain("DrawGroundIcon", [](platform::Surface&, float&, float&, std::int32_t&, QString&) {
        guardSeen.push_back(model::editState().DrawingButtonImages);
    }));
    // Both starting values are tried. A guarding library shows -1 during the draw and 0 afterwards
    // whatever it started as; the other library leaves the value untouched throughout.
    for (const std::int16_t before : {0, -1}) {
        guardSeen.clear();
        model::editState().DrawingButtonImages = before;
        fill();
        const std::int16_t during = GetParam().guards ? -1 : before;
        const std::int16_t after = GetParam().guards ? 0 : before;
        EXPECT_EQ(guardSeen, (std::vector<std::int16_t>{during, during})) << before;
        EXPECT_EQ(model::editState().DrawingButtonImages, after) << before;
    }
    // The guard is shared state, so it is put back to 0 for later tests.
    model::editState().DrawingButtonImages = 0;
}

TEST(IECLibraryFill, DevicePicturesRecordNothing)
{
    testsupport::FakeLabelControls labels;
    testsupport::PaletteBench bench;
    // Labels are set to attach to placed devices, yet drawing the device pictures adds no device
    // or label to the drawing and ends with the guard at 0.
    model::editState().AttachLabels = mainwindow::True;
    const std::int16_t devicesBefore = model::drawing().DeviceCount;
    const std::int16_t labelsBefore = model::drawing().LabelCount;
    FillBuiltInLibrary(IECLibrary(), bench.cmdSym, bench.picTestSymbol);
    EXPECT_EQ(model::drawing().DeviceCount, devicesBefore);
    EXPECT_EQ(model::drawing().LabelCount, labelsBefore);
    EXPECT_EQ(model::editState().DrawingButtonImages, 0);
}

// A step of the Electronic fill that fails: reported under the fill's title,
// one box for a series, every failure logged, and the fill runs to its end.
TEST(ElectronicLoadFailure, IsReportedOnceLoggedEachTimeAndTheFillGoesOn)
{
    testsupport::PaletteBench bench;
    // The battery and amplifier icons both fail with Overflow, which the box reports as error
    // number 6.
    const testsupport::IconSwap battery(icons::plain("DrawBatteryIcon", &raiseOverflow));
    const testsupport::IconSwap amplifier(icons::plain("DrawAmplifierIcon", &raiseOverflow));
    model::editState().DrawingButtonImages = 0;
    FillBuiltInLibrary(ElectronicLibrary(), bench.cmdSym, bench.picTestSymbol);

    // Four failures give a single box, titled Program Error, that carries the fill's message, the
    // error number and its description.
    ASSERT_EQ(testsupport::prompts().shown().size(), 1u);
    const testsupport::ShownPrompt& box = testsupport::prompts().shown().front();
    EXPECT_EQ(box.title, QLatin1String("Program Error"));
    EXPECT_TRUE(box.prompt.contains(QStringLiteral("\r\nError loading device images.\r\nError Number: 6\r\n"
                                                   "Error Description: Overflow\r\n")))
        << box.prompt.toStdString();
    // Two pictures (plain and cyan) of two buttons failed.
    EXPECT_EQ(errorLog().count(QStringLiteral("Error loading device images.")), 4);
    // The failures do not stop the fill: every button is still tagged and shown.
    for (const LibraryButton& b : testsupport::libraryButtons(QStringLiteral("electronic_buttons.txt"))) {
        EXPECT_EQ(bench.tag(b.index), b.caption);
        EXPECT_TRUE(bench.visible(b.index)) << b.caption.toStdString();
    }
    EXPECT_EQ(model::editState().DrawingButtonImages, 0);
}

TEST(ElectronicLoadFailure, AfterAReportUnderTheSameTitleOnlyTheLogHearsOfIt)
{
    testsupport::PaletteBench bench;
    // When the last reported title is already the fill's title, no box is shown and only the log
    // grows, by two entries for the battery's pair.
    app::errorReporter().LastErrorTitle = FillErrorTitle;  // an earlier fill failed
    const testsupport::IconSwap battery(icons::plain("DrawBatteryIcon", &raiseOverflow));
    FillBuiltInLibrary(ElectronicLibrary(), bench.cmdSym, bench.picTestSymbol);
    EXPECT_TRUE(testsupport::prompts().shown().empty());
    EXPECT_EQ(errorLog().count(QStringLiteral("Error loading device images.")), 2);
}

TEST(ElectronicLoadFailure, FileNotFoundPassesWithoutAWord)
{
    testsupport::PaletteBench bench;
    const testsupport::IconSwap battery(icons::plain("DrawBatteryIcon", [](platform::Surface&, float&, float&, std::int32_t&,
                                                             QString&) { platform::raiseError(platform::err::FileNotFound); }));
    // FileNotFound passes silently: no box and no log, the fill still reaches its last button at
    // index 60, and the guard keeps its -1.
    model::editState().DrawingButtonImages = -1;
    FillBuiltInLibrary(ElectronicLibrary(), bench.cmdSym, bench.picTestSymbol);
    EXPECT_TRUE(testsupport::prompts().shown().empty());
    EXPECT_TRUE(errorLog().isEmpty());
    EXPECT_EQ(bench.tag(60), QLatin1String("Operational Amplifier"));
    EXPECT_EQ(model::editState().DrawingButtonImages, -1);  // the guard keeps what it had
    // Reset for later tests.
    model::editState().DrawingButtonImages = 0;
}

TEST(ElectronicLoadFailure, APictureThatFailsPartWayIsKeptAsFarAsItWasDrawn)
{
    QWidget host;
    // Buttons 1 to 91 are loaded on a local host, DimensionButtonImages is called with 91, and a
    // 29 by 29 picture surface takes the bench's place.
    platform::ControlArray<QPushButton> cmdSym{[&](int) { return new QPushButton(&host); }};
    for (int i = 1; i <= 91; ++i) cmdSym.load(i);
    DimensionButtonImages(91);
    platform::ImageSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"), QSize(29, 29));
    // The battery draws a horizontal line across the middle of the unit box and then fails.
    const testsupport::IconSwap battery(icons::plain("DrawBatteryIcon", [](platform::Surface& obj, float&, float&, std::int32_t&,
                                                             QString&) {
        obj.Line(0.0f, 0.5f, 1.0f, 0.5f, 0);
        platform::raiseError(platform::err::Overflow);
    }));
    FillBuiltInLibrary(ElectronicLibrary(), cmdSym, box);
    // Button 49 holds the battery, and its picture keeps what was drawn before the error.
    const QImage kept = paletteState().ButtonImages(0, 49);  // "Battery"
    ASSERT_FALSE(kept.isNull());
    // Pixel (14, 14) lies on the middle line of the 29-pixel box and (14, 2) only on the
    // background, which is the face color in the plain picture and cyan in the selected one.
    EXPECT_EQ(kept.pixelColor(14, 14), QColor(Qt::black));  // the line drawn before the failure
    EXPECT_EQ(kept.pixelColor(14, 2), platform::toQColor(ButtonFaceColor()));
    EXPECT_EQ(paletteState().ButtonImagesSelected(0, 49).pixelColor(14, 2), QColor(0, 255, 255));
    EXPECT_EQ(Picture(cmdSym(49)), kept);
}

// Each parameterized test above runs once per library and is named by Library::name.
INSTANTIATE_TEST_SUITE_P(Libraries, BuiltInLibraryTest, ::testing::Values(IEC, Electronic),
                         [](const ::testing::TestParamInfo<Library>& info) { return std::string(info.param.name); });
