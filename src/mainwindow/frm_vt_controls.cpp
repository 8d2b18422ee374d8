// frmVT as designed: every control in its design place and size (twips), the
// captions and colours it is built with. Form_Load and the layout then move
// what they move.
#include "mainwindow/frm_vt.h"
#include "mainwindow/canvas_events.h"

#include "mainwindow/control_bindings.h"
#include "mainwindow/test_strip.h"
#include "mainwindow/user_button_order.h"
#include "mainwindow/menu_user_mode.h"
#include "mainwindow/tool_state.h"
#include "platform/twips_geometry.h"
#include "platform/fonts.h"
#include "platform/forms.h"
#include "platform/screen.h"
#include "platform/timer.h"

#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace mainwindow {

namespace {

// A function-local static is the single slot that frmVT() reads. The constructor fills it and the
// destructor empties it, so it holds at most one form at a time.
FrmVT*& currentForm()
{
    static FrmVT* form = nullptr;
    return form;
}

// Colour integers keep red in the low byte, green in the next and blue in the third. For example,
// 0x0000FF gives pure red and 0xFF0000 gives pure blue, as the simulation legend's captions show.
QColor colorOf(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void setBackColor(QWidget* w, std::int32_t color)
{
    // Without auto-fill, a child widget does not paint its Window role, so the colour set below
    // would not show.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colorOf(color));
    w->setPalette(pal);
}

void setForeColor(QWidget* w, std::int32_t color)
{
    // Only the WindowText role changes, so this colours text drawn with that role, such as a
    // label's caption, and leaves the background alone.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colorOf(color));
    w->setPalette(pal);
}

// A picture box: a frame with the sunken border picture boxes are built with.
QFrame* pictureBox(QWidget* parent, const char* name, double left, double top, double width, double height)
{
    // The frame is placed in twips and built in the parent given. Callers that want no border
    // override the frame style afterwards.
    auto* box = new QFrame(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    platform::twips::move(box, left, top, width, height);
    return box;
}

// A control of a kind built from a caption and its parent, placed in twips.
template <class T>
T* control(QWidget* parent, const char* name, const QString& caption, double left, double top, double width,
           double height)
{
    // T must be constructible from a caption and a parent. QLabel, QLineEdit and QPushButton all
    // are, which is why one template serves the labels, text boxes, buttons and the captionless
    // image labels.
    auto* c = new T(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    platform::twips::move(c, left, top, width, height);
    return c;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, double left, double top, double width,
                    double height)
{
    QPushButton* b = control<QPushButton>(parent, name, caption, left, top, width, height);
    // With tab focus only, a click on a button does not take the keyboard focus from the control
    // that holds it, such as the canvas.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// These are pointers to the template's instantiations, so label(...) and textBox(...) take the
// same arguments as control.
constexpr auto label = control<QLabel>;
constexpr auto textBox = control<QLineEdit>;

}  // namespace

// The inner area of the form below its menu bar; its size changes are the
// form's resize events.
class ClientArea final : public QWidget {
public:
    explicit ClientArea(FrmVT* form) : QWidget(form), form_(form) {}

protected:
    // The base handler runs first, so Form_Resize already sees the client area's new width and
    // height.
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        form_->Form_Resize();
    }

private:
    FrmVT* form_;
};

// This returns null before any form is built and after the last one is destroyed.
FrmVT* frmVT() { return currentForm(); }

FrmVT::FrmVT()
{
    // The slot is filled before anything else, so frmVT() already returns this form while the rest
    // of the constructor runs.
    currentForm() = this;
    setObjectName(QStringLiteral("frmVT"));
    setWindowTitle(QStringLiteral("Voltrane"));
    client_ = new ClientArea(this);
    client_->setObjectName(QStringLiteral("frmVTClient"));
    // Children created later inherit this font. The menu bar sits outside the client area, so it
    // keeps the system font.
    client_->setFont(platform::fontOf(QStringLiteral("Arial"), 8));  // the controls' font; the menus keep the system's
    setCentralWidget(client_);
    // The controls are built before the menus and the event connections, which work on the members
    // built here. Binding comes last, and the destructor unbinds before it clears the slot.
    buildControls();
    buildMenus();
    ConnectCanvasEvents(*this);
    ConnectTestStrip(*this);
    ConnectUserModeEvents(*this);
    ConnectUserButtonOrder(*this);
    // The size is given in twips, 13845 by 5610, and converted per axis because the horizontal and
    // vertical pixel scales can differ.
    resize(platform::twipsToPixelsX(13845), platform::twipsToPixelsY(5610));
    bindFormControls(*this);
}

FrmVT::~FrmVT()
{
    unbindFormControls(*this);
    // The slot is cleared only if it still names this form, so destroying an older form never
    // empties the slot of a newer one.
    if (currentForm() == this) currentForm() = nullptr;
}

QWidget* FrmVT::client() const { return client_; }
// Both scale sizes are measured on the client area, so they exclude the menu bar.
double FrmVT::ScaleWidth() const { return platform::twips::ScaleWidth(client_); }
double FrmVT::ScaleHeight() const { return platform::twips::ScaleHeight(client_); }

void FrmVT::buildControls()
{
    QWidget* form = client_;
    // All three bytes are equal, so this grey reads the same whichever byte order colorOf uses.
    constexpr std::int32_t lightGrey = 0xE0E0E0;

    // Tool bar
    picTop = pictureBox(form, "picTop", 0, 0, 13815, 840);
    setBackColor(picTop, lightGrey);
    cmdReset = button(picTop, "cmdReset", QStringLiteral("RESET"), 30, 45, 765, 315);
    cmdColors = button(picTop, "cmdColors", QString(), 825, 45, 315, 315);
    cmdColors->setToolTip(QStringLiteral("Click to Select Color"));
    picSelectedColor = pictureBox(picTop, "picSelectedColor", 1170, 45, 135, 315);
    // The colour box starts out showing the edit state's current drawing colour.
    setBackColor(picSelectedColor, model::editState().DrawingColor);

    picTools = pictureBox(picTop, "picTools", 1335, 0, 2955, 405);
    setBackColor(picTools, lightGrey);
    cmdSnap = button(picTools, "cmdSnap", QStringLiteral("Snap"), 30, 45, 1335, 315);

    picText = pictureBox(picTop, "picText", 4320, 0, 3015, 405);
    setBackColor(picText, lightGrey);
    txtEdit = textBox(picText, "txtEdit", QString(), 60, 45, 2895, 315);
    picText->hide();

    // The radius panel overlaps the text panel and the tools panel. Both the text and radius
    // panels start hidden, and only one of them is shown at a time.
    picRadius = pictureBox(picTop, "picRadius", 3300, 0, 4215, 405);
    setBackColor(picRadius, lightGrey);
    {
        // The caption and left tables have three entries each, so the factory below can build only
        // indices 0 to 2.
        static const char* const captions[] = {"Radius", "R Start", "R End"};
        static const double lefts[] = {30, 1320, 2490};
        QFrame* panel = picRadius;
        lblCircle = std::make_unique<platform::ControlArray<QLabel>>([panel](int i) {
            auto* l = label(panel, "lblCircle", QString::fromLatin1(captions[i]), lefts[i], 90, 600, 255);
            l->setProperty("index", i);
            return l;
        });
        lblCircle->load(1);
        lblCircle->load(2);
    }
    txtRadius = textBox(picRadius, "txtRadius", QStringLiteral("0.0375"), 630, 45, 660, 315);
    txtCircleStart = textBox(picRadius, "txtCircleStart", QString(), 1890, 45, 570, 315);
    txtCircleEnd = textBox(picRadius, "txtCircleEnd", QString(), 3060, 45, 570, 315);
    cmdCircle = button(picRadius, "cmdCircle", QStringLiteral("OK"), 3660, 45, 495, 315);
    picRadius->hide();

    picScale = pictureBox(picTop, "picScale", 10000, 0, 2775, 405);
    lblScale = label(picScale, "lblScale", QStringLiteral("Symbol Scale"), 60, 90, 1095, 255);
    // A combo box has no caption constructor, so it is built and placed by hand. Being editable,
    // it lets the user type a scale that is not in its list.
    cmbScale = new QComboBox(picScale);
    cmbScale->setObjectName(QStringLiteral("cmbScale"));
    cmbScale->setEditable(true);
    platform::twips::move(cmbScale, 1170, 30, 900, 345);
    cmdScaleOK = button(picScale, "cmdScaleOK", QStringLiteral("OK"), 2100, 30, 615, 345);

    lblCoords = label(picTop, "lblCoords", QStringLiteral("Coords"), 7395, 90, 2400, 255);

    {
        QFrame* top = picTop;
        // Each zoom array gets a factory that puts every member in the same spot, 375 twips square
        // at the given left. Only member 0 is left visible.
        auto zoomButton = [top](const char* name, const char* caption, double left) {
            return [=](int i) {
                QPushButton* b = button(top, name, QString::fromLatin1(caption), left, 15, 375, 375);
                b->setProperty("index", i);
                if (i > 0) b->hide();  // the armed and the normal picture are kept in members 1 and 2
                return b;
            };
        };
        cmdZoomIn = std::make_unique<platform::ControlArray<QPushButton>>(zoomButton("cmdZoomIn", "+", 10600));
        cmdZoomOut = std::make_unique<platform::ControlArray<QPushButton>>(zoomButton("cmdZoomOut", "-", 10975));
        for (int i = 1; i <= 2; ++i) {
            cmdZoomIn->load(i);
            cmdZoomOut->load(i);
        }
    }

    // Page frame, scroll bars and canvas
    picFrame = pictureBox(form, "picFrame", 300, 840, 3915, 2955);
    picFrame->setFrameStyle(QFrame::NoFrame);
    setBackColor(picFrame, lightGrey);
    // The canvas sits 360 twips in and 300 down inside the grey frame. The event filter lets
    // eventFilter see the canvas's focus-in.
    picVT = makeCanvas(picFrame);
    platform::twips::move(picVT, 360, 300, 3000, 2400);
    picVT->installEventFilter(this);
    VScroll1 = new QScrollBar(Qt::Vertical, picFrame);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    platform::twips::move(VScroll1, 3615, 0, 300, 2955);
    HScroll1 = new QScrollBar(Qt::Horizontal, picFrame);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    platform::twips::move(HScroll1, 0, 2655, 3615, 300);
    // The horizontal bar starts hidden. Its place at the frame's foot, 2655 twips down, overlaps
    // the vertical bar's lower end.
    HScroll1->hide();

    CanvasWidget* canvas = picVT;
    // These arrays load nothing here. Each member they build later is a hidden label on the
    // canvas, handed to watchCanvasControl.
    lbl = std::make_unique<platform::ControlArray<QLabel>>([canvas](int i) {
        auto* l = new QLabel(canvas);
        l->setObjectName(QStringLiteral("lbl"));
        l->setProperty("index", i);
        l->hide();
        watchCanvasControl(l);
        return l;
    });
    img = std::make_unique<platform::ControlArray<QLabel>>([canvas](int i) {
        auto* l = new QLabel(canvas);
        l->setObjectName(QStringLiteral("img"));
        l->setProperty("index", i);
        l->hide();
        watchCanvasControl(l);
        return l;
    });
    // The grip is a borderless square of 105 twips on the canvas, filled red (0x0000FF under
    // colorOf), and hidden until used.
    picGrip = pictureBox(picVT, "picGrip", 0, 0, 105, 105);
    picGrip->setFrameStyle(QFrame::NoFrame);
    setBackColor(picGrip, 0x0000FF);
    picGrip->hide();
    {
        struct Legend {
            const char* caption;
            std::int32_t color;
        };
        // The colours use colorOf's order, so 0x0000FF is red and 0xFF0000 is blue, matching the
        // captions. The factory indexes this table, so only indices 0 to 3 exist; 1 to 3 are
        // loaded below.
        static const Legend legend[] = {{"Red = 120 V", 0x0000FF},
                                        {"Blue = Neutral", 0xFF0000},
                                        {"Magenta = Ghost", 0xFF00FF},
                                        {"Cyan = Current", 0xFFFF00}};
        lblSimColor = std::make_unique<platform::ControlArray<QLabel>>([canvas](int i) {
            auto* l = new QLabel(QString::fromLatin1(legend[i].caption), canvas);
            l->setObjectName(QStringLiteral("lblSimColor"));
            l->setProperty("index", i);
            setForeColor(l, legend[i].color);
            l->adjustSize();  // sized to its text
            l->hide();
            return l;
        });
        for (int i = 1; i <= 3; ++i) lblSimColor->load(i);
    }

    // Bottom bar and status line
    picBottom = pictureBox(form, "picBottom", 1260, 5100, 11685, 375);
    picBottom->setFrameStyle(QFrame::NoFrame);
    // The bar is black, and the status line on it is given white text.
    setBackColor(picBottom, 0x000000);
    lblMessage = new QLabel(QStringLiteral("Drawing Reset and Ready. Click on a symbol for placement."), picBottom);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    setForeColor(lblMessage, 0xFFFFFF);
    lblMessage->setFont(platform::fontOf(QStringLiteral("Arial"), 8.25));
    // Only the left and top are set, both 60 twips. The size comes from adjustSize, so the label
    // is exactly as wide as its text.
    platform::twips::setLeft(lblMessage, 60);
    platform::twips::setTop(lblMessage, 60);
    lblMessage->adjustSize();
    // The status line is sized to its text: a new text asks the bar for a
    // new layout, and the bar then fits the label to it.
    picBottom->installEventFilter(this);
    // Both buttons stand at the bar's right. statusRoom stops the status line at whichever of them
    // is visible and further left.
    cmdDesignSymbol = button(picBottom, "cmdDesignSymbol", QStringLiteral("Design Symbol"), 8490, 45, 1575, 285);
    cmdSaveSymbol = button(picBottom, "cmdSaveSymbol", QStringLiteral("Save Symbol"), 10065, 45, 1575, 285);

    // Device buttons: member 0 as designed; the start-up loads the others.
    cmdSym = std::make_unique<platform::ControlArray<QPushButton>>([form](int i) {
        // Every device button is built at the same spot and size, 435 twips square. Placing the
        // loaded members elsewhere is left to the palette.
        QPushButton* b = button(form, "cmdSym", QString(), 30, 870, 435, 435);
        b->setProperty("index", i);
        if (i > 0) b->hide();  // a loaded member stays hidden until the palette places it
        return b;
    });

    picColors = pictureBox(form, "picColors", 1800, 420, 2775, 1245);
    picColors->hide();

    // Simulation panel (shown by simulation mode in the tool bar's place)
    picSimulation = pictureBox(form, "picSimulation", 1800, 0, 12540, 415);
    setBackColor(picSimulation, lightGrey);
    lblSim = label(picSimulation, "lblSim", QStringLiteral("Simulation Mode"), 120, 60, 2115, 255);
    lblSim->setFont(platform::fontOf(QStringLiteral("MS Sans Serif"), 9.75));
    cmdVoltage = button(picSimulation, "cmdVoltage", QStringLiteral("View Voltage"), 1800, 30, 1455, 315);
    cmdCurrent = button(picSimulation, "cmdCurrent", QStringLiteral("View Current"), 3240, 30, 1455, 315);
    lblTime = label(picSimulation, "lblTime", QStringLiteral("Time Period (Milliseconds)"), 4800, 90, 1995, 255);
    txtTimer = textBox(picSimulation, "txtTimer", QString(), 6840, 60, 795, 285);
    cmdTimer = button(picSimulation, "cmdTimer", QStringLiteral("OK"), 7740, 30, 435, 315);
    picSimulation->hide();

    // Developer test strip, hidden in normal use
    picMorv = pictureBox(form, "picMorv", 900, 4020, 10620, 495);
    // The test symbol is a white label rather than a picture box, so it has no sunken border.
    picTestSymbol = control<QLabel>(picMorv, "picTestSymbol", QString(), 0, 0, 435, 435);
    setBackColor(picTestSymbol, 0xFFFFFF);
    cmdTestSymbol = button(picMorv, "cmdTestSymbol", QString(), 460, 0, 435, 435);
    setBackColor(cmdTestSymbol, 0xFFFF00);
    cmdTestIndex = button(picMorv, "cmdTestIndex", QStringLiteral("<   >"), 940, 60, 495, 315);
    picDesign = pictureBox(picMorv, "picDesign", 1680, 0, 435, 435);
    // The factory captures this and reads picMorv each time it runs, so members loaded later still
    // go into the test strip.
    picButton = std::make_unique<platform::ControlArray<QFrame>>([this](int i) {
        QFrame* box = pictureBox(picMorv, "picButton", 2280, 0, 435, 435);
        box->setProperty("index", i);
        if (i > 0) box->hide();
        return box;
    });
    picMorv->hide();
    // The member is picDevices1 but its object name is "picDevices". Any lookup by name must use
    // the latter.
    picDevices1 = pictureBox(form, "picDevices", 8820, 2340, 1215, 1875);
    cmdGo10 = button(picDevices1, "cmdGo10", QStringLiteral("Go 10"), 480, 0, 615, 435);
    cmdGo10->hide();
    picDevices1->hide();

    // Hidden text-measuring box, one inch square.
    picSample = pictureBox(form, "picSample", 0, 0, 1440, 1440);
    picSample->setFrameStyle(QFrame::NoFrame);
    picSample->hide();

    // Reordering the user buttons: "Save User Symbol Order" on cyan in the
    // tool bar, and the drag pointer's picture; both hidden.
    cmdSaveSymbolOrder = button(picTop, "cmdSaveSymbolOrder", QStringLiteral("Save User Symbol Order"), 11400, 15,
                                2295, 375);
    // A push button's face is usually painted from the Button role, not the Window role that
    // setBackColor sets, so the next block sets Button to cyan as well.
    setBackColor(cmdSaveSymbolOrder, 0xFFFF00);
    {
        QPalette pal = cmdSaveSymbolOrder->palette();
        pal.setColor(QPalette::Button, colorOf(0xFFFF00));
        cmdSaveSymbolOrder->setPalette(pal);
    }
    cmdSaveSymbolOrder->hide();
    imgDrag = control<QLabel>(form, "imgDrag", QString(), 0, 0, 480, 480);
    imgDrag->hide();

    // The timer is only created here. Starting and handling it is left to other code.
    Timer1 = platform::makeTimer();
}

// On the canvas, focus-in records it as the last focused control. On the bottom bar, a resize
// refits a status text that names a file, and a layout request or show refits the label to its
// text. The result is left to the base class.
bool FrmVT::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picVT && event->type() == QEvent::FocusIn) picVT_GotFocus();
    if (watched == picBottom && event->type() == QEvent::Resize) fitStatusNamingFile();
    if (watched == picBottom && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
        lblMessage->adjustSize();
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// text, which holds file, in at most width pixels of metrics: the folder of
// file elided in the middle, then the words before it from their start; the
// file's own name and what follows it are kept whole.
QString fitTextNamingFile(const QFontMetrics& metrics, int width, const QString& text, const QString& file)
{
    // The last occurrence of the file in the text is used. If the file is absent, or the whole
    // text already fits, the text comes back unchanged.
    const qsizetype at = text.lastIndexOf(file);
    if (at < 0 || metrics.horizontalAdvance(text) <= width) return text;
    // Worked example: for file "/x/y/z.vt" in "Saved /x/y/z.vt now", the last slash is at 4, so
    // nameStart is 5. The folder is "/x/y/", after is "z.vt now" and before is "Saved ". A file
    // with no slash gives an empty folder.
    const qsizetype nameStart = file.lastIndexOf(QLatin1Char('/')) + 1;
    const QString before = text.left(at);
    const QString folder = file.left(nameStart);
    const QString after = text.mid(at + nameStart);  // the name and what follows it
    const QString ellipsis(QChar(0x2026));
    const int kept = metrics.horizontalAdvance(before + after);
    QString shortFolder = metrics.elidedText(folder, Qt::ElideMiddle, width - kept);
    // When the folder shrinks to nothing or to a bare ellipsis, it becomes an ellipsis and a
    // slash, so the elided folder stays marked.
    if (shortFolder.isEmpty() || shortFolder == ellipsis) shortFolder = ellipsis + QLatin1Char('/');
    // The room left over goes to the words before the file. std::max keeps the elision width
    // non-negative. Because the name and what follows are kept whole, the result can still be
    // wider than width.
    const int room = width - metrics.horizontalAdvance(shortFolder + after);
    const QString shortBefore = metrics.horizontalAdvance(before) <= room
                                    ? before
                                    : metrics.elidedText(before, Qt::ElideLeft, std::max(room, 0));
    return shortBefore + shortFolder + after;
}

}  // namespace

int FrmVT::statusRoom() const
{
    // The right limit is the bar's width or the left edge of the nearer visible button. For
    // example, at 15 twips per pixel, cmdDesignSymbol at 8490 twips is at 566 px and the label at
    // 60 twips is at 4 px, which gives 562 px of room.
    int right = picBottom->width();
    for (const QPushButton* b : {cmdDesignSymbol, cmdSaveSymbol})
        if (b->isVisibleTo(picBottom)) right = std::min(right, b->x());
    return right - lblMessage->x();
}

void FrmVT::showStatusNamingFile(const QString& text, const QString& file)
{
    // Clearing shown makes the first fit run unconditionally. Later fits run only while the label
    // still shows what the last fit set.
    statusNamingFile_ = {text, file, QString()};
    fitStatusNamingFile();
}

void FrmVT::fitStatusNamingFile()
{
    StatusNamingFile& s = statusNamingFile_;
    // Only while the line still shows it: any other status text ends it.
    if (s.text.isEmpty() || (!s.shown.isEmpty() && lblMessage->text() != s.shown)) return;
    s.shown = fitTextNamingFile(lblMessage->fontMetrics(), statusRoom(), s.text, s.file);
    lblMessage->setText(s.shown);
}

// Focus on the canvas records it as the tool state's last focused control.
void FrmVT::picVT_GotFocus() { tool().LastFocusControl = picVT; }

}  // namespace mainwindow
