// Toolbar pictures: each drawn on a 16-unit square, at 16 and 32 pixels.
#include "shell/toolbar_images.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter&)>;

// The starting pen colour of each drawing. A drawing that changes the pen names this colour again
// to get its outline back.
const QColor Outline(40, 40, 40);

// Runs one drawing twice, once per size, and collects both results in a single icon. Each pass has
// its own painter, so a pen, brush or transform that a drawing leaves changed cannot reach the
// next size or picture.
QIcon drawIcon(const Drawing& draw) {
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        // A new pixmap starts with undefined contents, so it is cleared before anything is
        // painted.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawings keep to 16 units at either size: at 32 pixels the factor is 2, so the point
        // (4.5, 1.5) lands on pixel position (9, 3). Pen widths grow with it.
        painter.scale(size / 16.0, size / 16.0);
        // A line one unit wide centred on a half coordinate, such as 1.5, covers exactly the unit
        // from 1 to 2, which keeps straight edges sharp at 16 pixels.
        painter.setPen(QPen(Outline, 1.0));
        draw(painter);
        // Painting has to be finished before the icon takes the pixmap; the painter would
        // otherwise stay active until the end of the loop body.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void drawPrinter(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5)); // paper going in
    p.setBrush(QColor(170, 170, 180));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5); // body
    p.setBrush(Qt::white);
    // Begins at 10.5, two units above the bottom of the body at 12.5, so it must be painted after
    // the body to seem to come out of it.
    p.drawRect(QRectF(4.5, 10.5, 7, 4.5)); // printed page
    p.drawLine(QPointF(6, 12.5), QPointF(10, 12.5));
    p.setBrush(QColor(40, 170, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12.5, 8.5), 0.9, 0.9); // power light
}

void drawPage(QPainter& p, const QRectF& page) {
    p.setBrush(Qt::white);
    p.drawRect(page);
    // The text lines stop more than one unit short of the bottom edge: a page from 1.5 to 11.5
    // gets lines at 3.5, 5.5, 7.5 and 9.5.
    for (double y = page.top() + 2; y < page.bottom() - 1; y += 2)
        p.drawLine(QPointF(page.left() + 1.5, y), QPointF(page.right() - 1.5, y));
}

// The second page is painted last, and its white fill hides the corner of the first where they
// overlap.
void drawCopy(QPainter& p) {
    drawPage(p, QRectF(1.5, 1.5, 8, 10));
    drawPage(p, QRectF(6.5, 4.5, 8, 10));
}

void drawNotes(QPainter& p) {
    p.setBrush(QColor(255, 245, 170));
    p.drawRect(QRectF(2.5, 2.5, 11, 12.5));
    p.setPen(QPen(QColor(70, 110, 200), 0.8));
    for (double y = 6; y < 14.5; y += 2)
        p.drawLine(QPointF(4, y), QPointF(12, y));
    // Back from the blue of the ruled lines, so that the rings get the dark outline.
    p.setPen(QPen(Outline, 1.0));
    p.setBrush(QColor(200, 200, 200));
    // Gives three rings, at 4.5, 7.5 and 10.5, each centred on the top edge of the sheet at 2.5.
    for (double x = 4.5; x < 13; x += 3)
        p.drawEllipse(QPointF(x, 2.5), 1.0, 1.5); // the spiral
}

void drawCalculator(QPainter& p) {
    p.setBrush(QColor(70, 75, 90));
    p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
    p.setBrush(QColor(190, 230, 180));
    p.drawRect(QRectF(4, 2, 8, 3.5)); // display
    // The keys are 2 units wide at steps of 2.8; a one-unit outline around each would fill the 0.8
    // gap between them.
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            p.setBrush(column == 2 && row == 2 ? QColor(240, 140, 40) : QColor(230, 230, 230));
            p.drawRect(QRectF(4 + column * 2.8, 7 + row * 2.8, 2, 2));
        }
    }
}

// The bars differ in top and height but all end at 14 (8 + 6, 4 + 10, 6.5 + 7.5). The axes come
// last, and the lower one, 1.2 wide around 14.5, just meets the feet of the bars.
void drawChart(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 210));
    p.drawRect(QRectF(3.5, 8, 2.5, 6));
    p.setBrush(QColor(220, 60, 50));
    p.drawRect(QRectF(7, 4, 2.5, 10));
    p.setBrush(QColor(40, 160, 70));
    p.drawRect(QRectF(10.5, 6.5, 2.5, 7.5));
    p.setPen(QPen(Outline, 1.2));
    p.drawLine(QPointF(1.5, 1), QPointF(1.5, 14.5));
    p.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
}

// The handle goes first so that the filled glass covers its rounded inner end. The horizontal bar
// is common to both signs, and `plus` adds the upright one.
void drawMagnifier(QPainter& p, bool plus) {
    p.setPen(QPen(QColor(90, 60, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5)); // handle
    p.setPen(QPen(Outline, 1.3));
    p.setBrush(QColor(215, 235, 255));
    p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
    p.setPen(QPen(QColor(20, 20, 120), 1.6));
    p.drawLine(QPointF(4, 6.5), QPointF(9, 6.5));
    if (plus)
        p.drawLine(QPointF(6.5, 4), QPointF(6.5, 9));
}

// The path points left; the right arrow is the same path mirrored.
void drawArrow(QPainter& p, bool pointsRight) {
    QPainterPath arrow;
    arrow.moveTo(1.5, 8);
    arrow.lineTo(8, 2);
    arrow.lineTo(8, 5.5);
    arrow.lineTo(14.5, 5.5);
    arrow.lineTo(14.5, 10.5);
    arrow.lineTo(8, 10.5);
    arrow.lineTo(8, 14);
    arrow.closeSubpath();
    if (pointsRight) {
        // Together these map x to 16 - x, so the tip moves from 1.5 to 14.5. The order matters:
        // scaling before translating would put the arrow outside the square.
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    p.setBrush(QColor(50, 170, 70));
    p.drawPath(arrow);
}

void drawHome(QPainter& p) {
    p.setBrush(QColor(230, 225, 205));
    p.drawRect(QRectF(3.5, 7.5, 9, 7)); // walls
    p.setBrush(QColor(200, 60, 40));
    // The eaves, at 8.5, lie below the top of the walls at 7.5, so the roof is painted after the
    // walls to hide their upper edge.
    QPainterPath roof;
    roof.moveTo(1, 8.5);
    roof.lineTo(8, 1.5);
    roof.lineTo(15, 8.5);
    roof.closeSubpath();
    p.drawPath(roof);
    p.setBrush(QColor(110, 70, 40));
    p.drawRect(QRectF(6.5, 10, 3, 4.5)); // door
}

void drawOpenFolder(QPainter& p) {
    p.setBrush(QColor(225, 185, 80));
    p.drawRect(QRectF(1.5, 3.5, 12, 10)); // the back of the folder
    p.drawRect(QRectF(1.5, 2.5, 5, 1.5)); // its tab
    p.setBrush(QColor(250, 215, 110));
    QPainterPath front; // the open front, tipped forward
    // Shares the lower left corner of the back, while its upper edge runs on to 15, past the
    // back's right side at 13.5, which gives the tilt.
    front.moveTo(1.5, 13.5);
    front.lineTo(4, 7);
    front.lineTo(15, 7);
    front.lineTo(12.5, 13.5);
    front.closeSubpath();
    p.drawPath(front);
}

void drawDisk(QPainter& p) {
    p.setBrush(QColor(60, 90, 170));
    // A path instead of a rectangle, for the cut corner at the upper right.
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(4.5, 1.5, 7, 4.5)); // the shutter
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 8.5, 9, 6)); // the label
}

// The blades cross at x = 8, and each ends at the rim of the ring below it.
void drawScissors(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 100), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 10), QPointF(12, 1.5)); // the blades, crossed
    p.drawLine(QPointF(11, 10), QPointF(4, 1.5));
    p.setPen(QPen(QColor(200, 40, 40), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12.5), 2.3, 2.3); // the finger rings
    p.drawEllipse(QPointF(11.5, 12.5), 2.3, 2.3);
}

void drawClipboard(QPainter& p) {
    p.setBrush(QColor(170, 120, 70));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 13), 1, 1); // the board
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 4.5, 7, 9.5)); // the page on it
    for (double y = 7; y < 13.5; y += 2)
        p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
    // Painted last, since the clip reaches from 1 to 4 and so lies across the board's top edge at
    // 2.5.
    p.setBrush(QColor(190, 190, 195));
    p.drawRoundedRect(QRectF(5.5, 1, 5, 3), 1, 1); // the clip
}

// The workbench's two panes: the program above, its run below.
void drawPanes(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.drawLine(QPointF(1.5, 9.5), QPointF(14.5, 9.5));
    p.setPen(QPen(QColor(40, 90, 200), 1.0));
    p.drawLine(QPointF(3, 3.5), QPointF(9, 3.5)); // program rows, indented as code is
    p.drawLine(QPointF(5, 5.5), QPointF(12, 5.5));
    p.drawLine(QPointF(3, 7.5), QPointF(8, 7.5));
    p.setPen(QPen(QColor(40, 150, 60), 1.0));
    p.drawLine(QPointF(3, 11.5), QPointF(11, 11.5)); // the run's output
    p.drawLine(QPointF(3, 13), QPointF(7, 13));
}

void drawProgramIcon(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 0, 128));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QPainterPath wave;
    wave.moveTo(2, 8);
    // The two curves leave and enter (8, 8) in the same direction, (2, 7), so the wave has no kink
    // there. The control points at 1 and 15 are not reached: the crest is at 2.75 and the trough
    // at 13.25.
    wave.cubicTo(4, 1, 6, 1, 8, 8);
    wave.cubicTo(10, 15, 12, 15, 14, 8);
    p.setPen(QPen(QColor(255, 255, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

} // namespace

// Draws the icon afresh at each call and keeps no copy.
QIcon programIcon() {
    return drawIcon(drawProgramIcon);
}

namespace {

// The order of the calls sets the image numbers listed in the header, so a picture added in the
// middle would renumber those after it.
vb::ImageList drawMainToolbarImages() {
    vb::ImageList images;
    images.Add(drawIcon(drawPrinter));
    images.Add(drawIcon(drawCopy));
    images.Add(drawIcon(drawNotes));
    images.Add(drawIcon(drawCalculator));
    images.Add(drawIcon(drawChart));
    images.Add(drawIcon([](QPainter& p) { drawMagnifier(p, false); }));
    images.Add(drawIcon([](QPainter& p) { drawMagnifier(p, true); }));
    return images;
}

} // namespace

// Drawn once: each editor's toolbar shares them, and an icon drawn afresh for every opened
// window would leave its own pixmaps in Qt's pixmap cache each time.
vb::ImageList mainToolbarImages() {
    // Made at the first call and not at program start, because a QPixmap needs the GUI application
    // to exist.
    static const vb::ImageList images = drawMainToolbarImages();
    return images;
}

vb::ImageList workbenchToolbarImages() {
    // The lambda runs once, at the first call, and lets the list be filled step by step yet stay
    // const.
    static const vb::ImageList images = [] {
        vb::ImageList drawn;
        drawn.Add(drawIcon(drawOpenFolder));
        drawn.Add(drawIcon(drawDisk));
        drawn.Add(drawIcon(drawPrinter));
        // The printer is added twice, as images 3 and 4, so that printing the program and printing
        // the run each have a number and cut stays at 5.
        drawn.Add(drawIcon(drawPrinter));
        drawn.Add(drawIcon(drawScissors));
        drawn.Add(drawIcon(drawCopy));
        drawn.Add(drawIcon(drawClipboard));
        drawn.Add(drawIcon(drawPanes));
        drawn.Add(drawIcon(drawNotes));
        return drawn;
    }();
    return images;
}

// Back and forward come from the one arrow drawing. The list is built anew for each caller.
vb::ImageList browserToolbarImages() {
    vb::ImageList images;
    images.Add(drawIcon([](QPainter& p) { drawArrow(p, false); }));
    images.Add(drawIcon([](QPainter& p) { drawArrow(p, true); }));
    images.Add(drawIcon(drawHome));
    return images;
}
