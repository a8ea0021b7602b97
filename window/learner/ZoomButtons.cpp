/*
 * Builds a row of three buttons and forwards each click to the view set last; while none is set, a
 * click does nothing. The row keeps a plain pointer, so a page that destroys the view first must
 * call SetView with another view or nullptr before the next click.
 */
#include "ZoomButtons.h"

#include "Platform.h"
#include "TreeView.h"

#include <QHBoxLayout>

TZoomButtons::TZoomButtons(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each button is a child of the row, so Qt deletes it together with the row.
    const auto add = [this, layout](const char* name, const QString& text, const QString& tip) {
        auto* button = new TButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(text);
        button->setToolTip(tip);
        layout->addWidget(button);
        return button;
    };
    ButtonPriblizit =
        add("ButtonPriblizit", tr("Priblížiť"), tr("Priblížiť (Ctrl++ alebo koliesko myši)"));
    ButtonOddialit =
        add("ButtonOddialit", tr("Oddialiť"), tr("Oddialiť (Ctrl+- alebo koliesko myši)"));
    ButtonPrisposobit = add("ButtonPrisposobit", tr("Prispôsobiť oknu"), QString());
    // The view is looked up at each click, so that a page may hand it over after the buttons
    // are made, as a form does.
    connect(ButtonPriblizit, &TButton::Click, this, [this] {
        if (FView) {
            FView->ZoomIn();
        }
    });
    connect(ButtonOddialit, &TButton::Click, this, [this] {
        if (FView) {
            FView->ZoomOut();
        }
    });
    connect(ButtonPrisposobit, &TButton::Click, this, [this] {
        if (FView) {
            FView->FitToWindow();
        }
    });
}

void TZoomButtons::PlaceInTabOrder(QWidget* before, QWidget* after) {
    // setTabOrder links one pair at a time, so the chain is built front to back, each call
    // starting where the previous one ended.
    if (before) {
        setTabOrder(before, ButtonPriblizit);
    }
    setTabOrder(ButtonPriblizit, ButtonOddialit);
    setTabOrder(ButtonOddialit, ButtonPrisposobit);
    if (after) {
        setTabOrder(ButtonPrisposobit, after);
    }
}

void TZoomButtons::SetView(TTreeView* view) {
    FView = view;
}
