// ZoomButtons: the row of "Priblížiť", "Oddialiť" and "Prispôsobiť oknu" that steers a
// TTreeView, for a page that lays it out beside its own controls. The buttons keep the names
// the pages' forms give them (ButtonPriblizit, ButtonOddialit, ButtonPrisposobit).
#pragma once

#include <QWidget>

class TButton;
class TTreeView;

class TZoomButtons : public QWidget {
    Q_OBJECT
public:
    explicit TZoomButtons(QWidget* parent = nullptr);

    // The view the buttons zoom from now on; it is not owned.
    void SetView(TTreeView* view);
    // Puts the three buttons in the page's tab order between before and after (either may be
    // nullptr), which a form's own tab order cannot reach inside this row.
    void PlaceInTabOrder(QWidget* before, QWidget* after);

    TButton* ButtonPriblizit;
    TButton* ButtonOddialit;
    TButton* ButtonPrisposobit;

private:
    TTreeView* FView = nullptr;
};
