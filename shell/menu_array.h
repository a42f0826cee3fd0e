// A menu control array: the items of one menu under one name, each with its own index
// (indexes need not follow each other), whose Click handler receives the item's index.
// An item whose caption is "-" is a separator; an item may open a submenu.
//
//     auto* editor = new MenuArray(QStringLiteral("editor"), editorsMenu);
//     editor->add(0, QStringLiteral("Equation Editor"));
//     editor->add(1, QStringLiteral("-"));
//     connect(editor, &MenuArray::Click, this, [this](int index) { editor_Click(index); });
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QAction;
class QMenu;

class MenuArray : public QObject {
    Q_OBJECT
public:
    // The array's items are appended to the menu, which owns the array.
    MenuArray(const QString& name, QMenu* menu);

    QString Name() const { return objectName(); }

    // Appends the item with this index (each index once); returns its action. With a
    // submenu, the item opens it.
    QAction* add(int index, const QString& caption, QMenu* submenu = nullptr);

    bool contains(int index) const { return items_.contains(index); }
    QList<int> indexes() const { return items_.keys(); }
    // An index that names no item is the original runtime's error 340.
    QAction* action(int index) const;
    QString Caption(int index) const;
    void SetCaption(int index, const QString& caption);
    bool Enabled(int index) const;
    void SetEnabled(int index, bool enabled);
    bool Visible(int index) const;
    void SetVisible(int index, bool visible);

Q_SIGNALS:
    void Click(int index);

private:
    static void showCaption(QAction* action, const QString& caption);

    QMenu* menu_;
    QMap<int, QAction*> items_;
    QMap<int, QString> captions_;
};
