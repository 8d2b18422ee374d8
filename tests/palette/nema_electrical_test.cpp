/*
 * Checks how the NEMA Electrical library table fills a palette without the main window. It
 * compares the table with its golden file, then checks captions, tips, visibility, variant flags,
 * picture rows, background order, the DrawingButtonImages guard, error handling and refilling, on
 * both tall and short screens. The parameterised fixture sets TallScreen from the test parameter
 * and maps each golden row to its tall or short index. A tall screen shows 92 buttons and a short
 * one 88, because four rows are left out. Every fill goes through FillBuiltInLibrary, drawing on
 * the PaletteBench's buttons and recording picture box, with its tables already sized.
 */
#include "app/folders.h"
#include "icons/icon_registry.h"
#include "mainwindow/tool_state.h"
#include "palette/nema_electrical.h"
#include "palette/palette_fixture.h"
#include "platform/runtime_error.h"
#include "model/drawing.h"
#include "support/fake_label_controls.h"
#include "support/scripted_prompts.h"
#include "symbols/device_routines.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace palette;
using mainwindow::tool;
using testsupport::nemaButtons;

namespace {

// Loads the NEMA Electrical library into a bench palette on a tall or a
// short screen.
class NemaElectricalTest : public ::testing::TestWithParam<bool> {
protected:
    // The parameter: true runs as a tall screen, false as a short one.
    bool tall() const { return GetParam(); }
    void SetUp() override
    {
        // Set before any fill, because the fill decides from TallScreen which entries get buttons.
        model::editState().TallScreen = tall() ? 1 : 0;
        // nemaButtons returns no rows when the golden file cannot be opened, so this also stops
        // the tests when the file is missing.
        ASSERT_EQ(nemaButtons().size(), 92u);
    }
    void fill() { FillBuiltInLibrary(NemaElectricalLibrary(), bench.cmdSym, bench.picTestSymbol); }
    // Gives -1 for a row left out on a short screen; callers skip those rows.
    int indexOf(const testsupport::NemaButton& b) const { return tall() ? b.tallIndex : b.shortIndex; }
    // The 92 versus 88 difference is the four TallScreenOnly entries.
    int buttonsShown() const { return tall() ? 92 : 88; }

    testsupport::PaletteBench bench;
};

}  // namespace

TEST(NemaElectricalTable, RowsAreTheLibrarysInOrder)
{
    const std::vector<testsupport::NemaButton> golden = nemaButtons();
    const std::vector<PaletteEntry>& table = NemaElectricalLibrary().PaletteCaptionTable;
    ASSERT_EQ(table.size(), golden.size());
    for (std::size_t n = 0; n < table.size(); ++n) {
        SCOPED_TRACE(golden[n].caption.toStdString());
        EXPECT_EQ(table[n].Caption, golden[n].caption);
        EXPECT_EQ(static_cast<int>(table[n].Pictures.size()), golden[n].pictures);
        // Rows marked TallScreenOnly must be exactly the golden rows that have no short index.
        EXPECT_EQ(table[n].Condition == EntryCondition::TallScreenOnly, golden[n].shortIndex < 0);
    }
}

TEST(NemaElectricalTable, SolenoidPicturesAreTheSymbolAtOneAndAQuarterItsSize)
{
    const std::vector<PaletteEntry>& table = NemaElectricalLibrary().PaletteCaptionTable;
    struct Case {
        int entry;
        const char* key;
        float x, y;
    };
    // Entries 72 and 73 each draw two pictures with their device routine at the given offset. Both
    // use scale 1.25 on each axis, and each picture's rotation equals its variant row.
    for (const Case& c : {Case{72, "InsertSolenoid90", 0.5f, 0.175f}, Case{73, "InsertSolenoid", 0.125f, 0.5f}}) {
        const PaletteEntry& e = table[static_cast<std::size_t>(c.entry)];
        ASSERT_EQ(e.Pictures.size(), 2u);
        for (int v = 0; v < 2; ++v) {
            const PictureSource& s = e.Pictures[static_cast<std::size_t>(v)];
            EXPECT_EQ(s.SourceKind, PictureSource::Kind::Device);
            EXPECT_EQ(s.Routine, QLatin1String(c.key));
            EXPECT_EQ(s.X, c.x);
            EXPECT_EQ(s.Y, c.y);
            EXPECT_EQ(s.ScaleX, 1.25f);
            EXPECT_EQ(s.ScaleY, 1.25f);
            EXPECT_EQ(s.Rotation, v);
        }
    }
}

TEST_P(NemaElectricalTest, CaptionsTagsAndTipsStandInOrder)
{
    fill();
    for (const testsupport::NemaButton& b : nemaButtons()) {
        const int i = indexOf(b);
        // Rows left out on a short screen have no slot to check.
        if (i < 0) continue;
        SCOPED_TRACE(b.caption.toStdString());
        EXPECT_EQ(bench.tag(i), b.caption);
        EXPECT_EQ(bench.tip(i), b.caption);
        EXPECT_TRUE(bench.visible(i));
    }
    // The four actuated contacts are on no button of a short screen.
    QStringList tags;
    // Collects the tags of all 92 slots. A caption must appear on some button exactly when its row
    // has an index on this screen.
    for (int i = 0; i <= 91; ++i) tags << bench.tag(i);
    for (const testsupport::NemaButton& b : nemaButtons())
        EXPECT_EQ(tags.contains(b.caption), indexOf(b) >= 0) << b.caption.toStdString();
}

TEST_P(NemaElectricalTest, ButtonsWithoutAnEntryAreHiddenAndEmpty)
{
    fill();
    // Slots from buttonsShown to 91 get no entry. On a tall screen the loop runs zero times (92 >
    // 91); on a short one it checks 88..91.
    for (int i = buttonsShown(); i <= 91; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(bench.tag(i).isEmpty());
        EXPECT_TRUE(bench.tip(i).isEmpty());
        EXPECT_FALSE(bench.visible(i));
        EXPECT_TRUE(Picture(bench.cmdSym(i)).isNull());
        // 0 marks a slot without variants.
        EXPECT_EQ(paletteState().ButtonHasVariants[static_cast<std::size_t>(i)], 0);
        for (int v = 0; v < VariantRows; ++v) {
            EXPECT_FALSE(paletteState().ButtonImages.holdsPicture(v, i));
            EXPECT_FALSE(paletteState().ButtonImagesSelected.holdsPicture(v, i));
        }
    }
}

TEST_P(NemaElectricalTest, VariantFlagsAndPictureRowsFollowTheEntries)
{
    // Every orientation is preset to 2, so the last check proves the fill puts all 92 back to 0.
    model::editState().SymbolOrientation.assign(92, 2);  // chosen before: every fill starts at variant 0
    fill();
    const PaletteState& p = paletteState();
    int pairs = 0;
    for (const testsupport::NemaButton& b : nemaButtons()) {
        const int i = indexOf(b);
        if (i < 0) continue;
        SCOPED_TRACE(b.caption.toStdString());
        // -1 flags a button with more than one picture and 0 a button with one.
        EXPECT_EQ(p.ButtonHasVariants[static_cast<std::size_t>(i)], b.pictures > 1 ? -1 : 0);
        for (int v = 0; v < VariantRows; ++v) {
            // Row v holds a picture exactly when v < pictures; a two-picture solenoid fills rows 0
            // and 1 only.
            EXPECT_EQ(p.ButtonImages.holdsPicture(v, i), v < b.pictures) << "row " << v;
            EXPECT_EQ(p.ButtonImagesSelected.holdsPicture(v, i), v < b.pictures) << "row " << v;
        }
        pairs += b.pictures;
        EXPECT_EQ(Picture(bench.cmdSym(i)), p.ButtonImages(0, i));
    }
    // 111 on a tall screen and 107 on a short one, so the four tall-only rows together hold four
    // pictures.
    EXPECT_EQ(pairs, tall() ? 111 : 107);
    EXPECT_EQ(model::editState().SymbolOrientation, std::vector<std::int16_t>(92, 0));
}

TEST_P(NemaElectricalTest, EachPairIsDrawnOnTheButtonFaceThenOnCyan)
{
    fill();
    std::vector<double> backgrounds;
    for (const platform::SurfaceCall& c : bench.picTestSymbol.calls())
        if (c.op == QLatin1String("BackColor")) backgrounds.push_back(c.value);
    // Each picture is drawn as a plain and a selected pair, each after one BackColor call, so
    // there are two calls per picture.
    ASSERT_EQ(backgrounds.size(), (tall() ? 111u : 107u) * 2);
    for (std::size_t k = 0; k < backgrounds.size(); ++k)
        EXPECT_EQ(backgrounds[k], k % 2 == 0 ? ButtonFaceColor() : SelectedBackColor) << k;
    // After the fill the box is left at unit scale with AutoRedraw on.
    EXPECT_EQ(bench.picTestSymbol.ScaleWidth(), 1.0f);
    EXPECT_EQ(bench.picTestSymbol.ScaleHeight(), 1.0f);
    EXPECT_TRUE(bench.picTestSymbol.AutoRedraw());
}

TEST_P(NemaElectricalTest, RecordingIsOffWhileThePicturesAreDrawnAndOnAfter)
{
    // Static so the capture-free lambda below can reach it.
    static std::vector<std::int16_t> guardSeen;
    guardSeen.clear();
    const testsupport::IconSwap swap(icons::plain("DrawLampIcon", [](platform::Surface&, float&, float&, std::int32_t&, QString&) {
        guardSeen.push_back(model::editState().DrawingButtonImages);
    }));
    fill();
    // The Lamp icon is drawn twice, and the guard reads -1 both times.
    EXPECT_EQ(guardSeen, (std::vector<std::int16_t>{-1, -1}));  // the plain and the selected picture
    EXPECT_EQ(model::editState().DrawingButtonImages, 0);
}

TEST_P(NemaElectricalTest, AFailingPictureIsReportedOnceAndTheFillGoesOn)
{
    const testsupport::IconSwap swap(icons::plain("DrawLampIcon", [](platform::Surface&, float&, float&, std::int32_t&, QString&) {
        platform::raiseError(platform::err::Overflow);
    }));
    // Ground fails as well, so two buttons fail within the same fill.
    const testsupport::IconSwap swap2(icons::plain("DrawGroundIcon", [](platform::Surface&, float&, float&, std::int32_t&,
                                                            QString&) { platform::raiseError(platform::err::Overflow); }));
    fill();
    // Two failing icons still raise a single prompt box for the whole fill.
    EXPECT_EQ(testsupport::prompts().shown().size(), 1u);  // one box for the series
    EXPECT_EQ(testsupport::prompts().shown().at(0).title, QLatin1String("Program Error"));
    QFile log(app::folders().DataFilesFolder + QStringLiteral("Error Log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // Four log lines, matching two failing icons each drawn as a plain and a selected picture.
    EXPECT_EQ(QString::fromLatin1(log.readAll()).count(QStringLiteral("Error loading device images.")), 4);
    // Every later step ran: the last button has its caption and the guard is off.
    EXPECT_EQ(bench.tag(buttonsShown() - 1), QLatin1String("Ground"));
    EXPECT_TRUE(bench.visible(buttonsShown() - 1));
    EXPECT_EQ(model::editState().DrawingButtonImages, 0);
}

TEST_P(NemaElectricalTest, AMissingFileIsPassedOverSilently)
{
    const testsupport::IconSwap swap(icons::plain("DrawLampIcon", [](platform::Surface&, float&, float&, std::int32_t&, QString&) {
        platform::raiseError(platform::err::FileNotFound);
    }));
    fill();
    // A FileNotFound error raises no prompt and writes no log file.
    EXPECT_TRUE(testsupport::prompts().shown().empty());
    EXPECT_FALSE(QFile::exists(app::folders().DataFilesFolder + QStringLiteral("Error Log.txt")));
}

TEST_P(NemaElectricalTest, AButtonWhoseIconIsNotWrittenShowsItsCaption)
{
    // Registers a Lamp routine with no body, so the Lamp icon draws nothing.
    const testsupport::IconSwap swap(icons::plain("DrawLampIcon"));
    fill();
    // Lamp's slot is 83 on a tall screen and 79 on a short one, so all four tall-only rows come
    // before it.
    const int lamp = tall() ? 83 : 79;
    EXPECT_TRUE(paletteState().ButtonImages.holdsPicture(0, lamp));
    EXPECT_TRUE(paletteState().ButtonImagesSelected.holdsPicture(0, lamp));
    QStringList printed;
    for (const platform::SurfaceCall& c : bench.picTestSymbol.of(QStringLiteral("Print"))) printed << c.text;
    EXPECT_GE(printed.count(QStringLiteral("Lamp")), 2);  // on the plain and on the selected picture
}

TEST(CaptionPicture, CaptionIsWrappedIntoTheUnitBoxAndVariantsAreNumbered)
{
    testsupport::RecordingPictureBox box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"),
                                         QSize(29, 29));
    // Sets a 0..1 unit scale; every printed line must fit inside this box.
    box.Scale(0, 0, 1, 1);
    struct Case {
        const char* caption;
        int variant;
        const char* firstWord;
        const char* lastWord;
    };
    // The cases cover a single word, variant 2 ending in "V2", and a long caption that wraps and
    // whose last line is not checked.
    for (const Case& c : {Case{"Lamp", 0, "Lamp", "Lamp"}, Case{"Capacitor", 2, "Capacitor", "V2"},
                          Case{"Push Button, Mushroom Head - Normally Closed", 0, "Push", nullptr}}) {
        SCOPED_TRACE(c.caption);
        box.clearLog();
        DrawCaptionPicture(QString::fromLatin1(c.caption), c.variant, box);
        const std::vector<platform::SurfaceCall> lines = box.of(QStringLiteral("Print"));
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines.front().text.startsWith(QLatin1String(c.firstWord)));
        if (c.lastWord) {
            EXPECT_TRUE(lines.back().text.endsWith(QLatin1String(c.lastWord)));
        }
        for (const platform::SurfaceCall& l : lines) {
            EXPECT_GE(l.x1, 0.0f);
            EXPECT_GE(l.y1, 0.0f);
            // Each printed line must lie inside the unit box: left and top at or above 0, bottom
            // at most 1 within a small tolerance.
            EXPECT_LE(l.y1 + box.TextHeight(l.text), 1.0f + 1e-4f);
        }
    }
}

TEST_P(NemaElectricalTest, FillingAgainGivesTheSamePaletteAndLeavesTheToolAlone)
{
    fill();
    QStringList first;
    for (int i = 0; i <= 91; ++i) first << bench.tag(i);
    // Slot 92 lies past the built-in range 0..91, so the refill must leave its tag alone.
    palette::setTag(bench.cmdSym(92), QStringLiteral("Motor"));
    model::editState().SelectedButton = 5;
    model::editState().CurrentInsertKey = QStringLiteral("InsertLamp");
    // Set to 3 so the second fill can be seen to reset it.
    model::editState().SymbolOrientation[80] = 3;
    fill();
    QStringList second;
    for (int i = 0; i <= 91; ++i) second << bench.tag(i);
    EXPECT_EQ(first, second);
    EXPECT_EQ(bench.tag(92), QLatin1String("Motor"));  // user buttons are not touched
    EXPECT_EQ(model::editState().SelectedButton, 5);
    EXPECT_EQ(model::editState().CurrentInsertKey, QLatin1String("InsertLamp"));
    // The refill resets this orientation to 0 but keeps the selected button and the insert key.
    EXPECT_EQ(model::editState().SymbolOrientation[80], 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, NemaElectricalTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the two instances Tall and Short.
                             return std::string(info.param ? "Tall" : "Short");
                         });

TEST(ButtonPictures, PlainPicturesLieOnTheButtonFaceAndSelectedOnesOnCyan)
{
    QWidget host;
    platform::ControlArray<QPushButton> cmdSym{[&](int) { return new QPushButton(&host); }};
    for (int i = 1; i <= 91; ++i) cmdSym.load(i);
    // Sizes the picture tables for built-in buttons up to index 91.
    DimensionButtonImages(91);
    platform::ImageSurface box(platform::SurfaceKind::ButtonPicture, QStringLiteral("picTestSymbol"), QSize(29, 29));
    FillBuiltInLibrary(NemaElectricalLibrary(), cmdSym, box);
    const QColor face = platform::toQColor(ButtonFaceColor());
    for (int i : {0, 50, 91}) {
        // The top-left pixel shows each picture's background: the button face for plain pictures
        // and cyan (0, 255, 255) for selected ones.
        EXPECT_EQ(paletteState().ButtonImages(0, i).pixelColor(0, 0), face) << i;
        EXPECT_EQ(paletteState().ButtonImagesSelected(0, i).pixelColor(0, 0), QColor(0, 255, 255)) << i;
    }
    // A stored picture is a copy: drawing on the box afterwards leaves it be.
    const QImage kept = paletteState().ButtonImages(0, 91);
    box.Line(0, 0, 1, 1, 0xFF);
    EXPECT_EQ(paletteState().ButtonImages(0, 91), kept);
}

// A picture drawn by a device's own routine, with labels attached to placed
// devices: the fill's guard keeps the picture box from recording anything.
TEST(DevicePictures, DrawTheSymbolAndRecordNothing)
{
    // Precondition: the contact's device routine is registered.
    ASSERT_NE(symbols::routineForKey(QStringLiteral("InsertContactNO")), nullptr);
    testsupport::FakeLabelControls labels;
    testsupport::PaletteBench bench;
    // Labels are turned on and the counts taken first, so the checks below show the device routine
    // added no device and no label.
    model::editState().AttachLabels = mainwindow::True;
    const std::int16_t devicesBefore = model::drawing().DeviceCount;
    const std::int16_t labelsBefore = model::drawing().LabelCount;

    PaletteLibrary library;
    PaletteEntry entry{QStringLiteral("Normally Open Contact"), {}, EntryCondition::Always};
    for (std::int16_t v : {0, 1}) {
        PictureSource s;
        s.SourceKind = PictureSource::Kind::Device;
        s.Routine = QStringLiteral("InsertContactNO");
        s.X = 0.25f;
        s.Y = 0.5f;
        s.ScaleX = 1.25f;
        s.ScaleY = 1.25f;
        s.Rotation = v;
        entry.Pictures.push_back(s);
    }
    library.PaletteCaptionTable = {entry};
    FillBuiltInLibrary(library, bench.cmdSym, bench.picTestSymbol);

    EXPECT_FALSE(bench.picTestSymbol.of(QStringLiteral("Line")).empty());
    EXPECT_TRUE(bench.picTestSymbol.of(QStringLiteral("Print")).empty());  // no caption stand-in
    EXPECT_EQ(model::drawing().DeviceCount, devicesBefore);
    EXPECT_EQ(model::drawing().LabelCount, labelsBefore);
    // Two pictures, so slot 0 is flagged -1 as having variants.
    EXPECT_EQ(paletteState().ButtonHasVariants[0], -1);
    EXPECT_EQ(model::editState().DrawingButtonImages, 0);
}

TEST(DrawingButtonImagesScope, ClearsTheGuardWhicheverWayTheFillEnds)
{
    try {
        // Raises DrawingButtonImages to -1 when constructed and clears it when destroyed,
        // including when an error unwinds the scope.
        const DrawingButtonImagesScope guard;
        EXPECT_EQ(model::editState().DrawingButtonImages, -1);
        platform::raiseError(platform::err::InvalidCall);
    } catch (const platform::RuntimeError&) {
    }
    EXPECT_EQ(model::editState().DrawingButtonImages, 0);
    {
        // Constructed with false, the guard leaves the flag at 0.
        const DrawingButtonImagesScope notEngaged(false);  // a library drawn by icons alone
        EXPECT_EQ(model::editState().DrawingButtonImages, 0);
    }
}
