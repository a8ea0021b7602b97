#include "TreeWindow.h"

#include "CodeBoxLink.h"
#include "MainUnit.h"
#include "TreeUnit.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <array>

TTreeForm* TreeForm = nullptr;

namespace {

// The context-menu entry of the tree window in the main window's three boxes: each box's own
// menu, then the entry. Watches the boxes and their viewports, which receive the mouse's
// context-menu event, while the keyboard's goes to the box itself.
class TTreeMenuLink : public QObject {
public:
    explicit TTreeMenuLink(TMainForm& form) : QObject(&form), Form(form) {
        for (QAbstractScrollArea* box : Boxes()) {
            box->installEventFilter(this);
            box->viewport()->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) {
            return false;
        }
        for (QAbstractScrollArea* box : Boxes()) {
            if (watched == box || watched == box->viewport()) {
                const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
                CallHandler([this, box, at] { ShowMenu(box, at); });
                return true;
            }
        }
        return false;
    }

private:
    std::array<QAbstractScrollArea*, 3> Boxes() const {
        return {Form.MemoText, Form.MemoZakodovane, Form.MemoKody};
    }

    void ShowMenu(QAbstractScrollArea* box, QPoint at) {
        QMenu* menu = nullptr;
        if (box == Form.MemoZakodovane) {
            menu = Form.MemoZakodovane->CreateContextMenu();
        } else {
            auto* memo = static_cast<TMemo*>(box);
            menu = memo->createStandardContextMenu(memo->viewport()->mapFromGlobal(at));
            menu->setParent(memo, menu->windowFlags());
        }
        menu->addSeparator();
        menu->addAction(Form.ActionStrom);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    TMainForm& Form;
};

} // namespace

void ShowTreeForm(TMainForm& form) {
    if (!TreeForm) {
        TreeForm = new TTreeForm(form.CurrentCoding, &form);
        QObject::connect(TreeForm, &QObject::destroyed, [] { TreeForm = nullptr; });
        form.CodeBoxLink->Connect(*TreeForm);
    }
    // A minimized window would stay out of sight, and the shortcut would seem to do nothing.
    TreeForm->setWindowState(TreeForm->windowState() & ~Qt::WindowMinimized);
    TreeForm->show();
    TreeForm->raise();
    TreeForm->activateWindow();
}

void LinkTreeForm(TMainForm& form) {
    new TTreeMenuLink(form);
    form.CodeBoxLink = new TCodeBoxLink(*form.MemoKody, form.CurrentCoding, &form);
}
