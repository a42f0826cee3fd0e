// korvane-bench-floor: the least a program like Korvane must do to show its main window: a
// bare Qt main window with an MDI area and a tree of 556 items. The start-up section times it
// beside Korvane's start-up, as whole processes, so the ratio shows what Korvane adds.
#include "bench/first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTreeWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    QTreeWidgetItem* branch = nullptr;
    for (int item = 1; item <= 556; ++item) {
        const QString text = QStringLiteral("Item %1").arg(item);
        if (item % 8 == 1)
            branch = new QTreeWidgetItem(tree, QStringList{text});
        else
            new QTreeWidgetItem(branch, QStringList{text});
    }
    area->addSubWindow(tree)->resize(620, 357);
    bench::reportFirstPaint(window);
    // As Korvane's frame opens: maximised on the screen. Without a window manager (the
    // benchmark's Xvfb has none) nothing maximises a window, so it is given the screen's work
    // area first, as Korvane's frame is; otherwise it would paint at its default size.
    if (QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
