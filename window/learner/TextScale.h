// TextScale: the size of the text of a window's pages, for a classroom's projector. Ctrl+plus
// and Ctrl+minus make every label, sentence, field and table of the window larger or smaller
// by a step, Ctrl+0 brings them back to their normal size; the size is kept in the settings
// and applies again at the next start. A drawn tree has a zoom of its own: while a tree view
// has the keyboard, the same keys zoom the tree (TreeView.h), as its buttons and the wheel do.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>

class QWidget;

class TTextScale : public QObject {
    Q_OBJECT
public:
    // The sizes offered, in percent of the normal size.
    static constexpr int kPercents[] = {80, 90, 100, 115, 130, 150, 175, 200};
    static constexpr int kNormal = 100;

    // Scales window's text as the settings say, under settingsKey, and takes its keys.
    TTextScale(QWidget* window, const QString& settingsKey);

    int Percent() const { return FPercent; }
    // Sets the size to the offered one nearest to percent, applies and keeps it.
    void SetPercent(int percent);
    void Larger();
    void Smaller();

signals:
    void Changed(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();
    void KeepInSight();
    int Index() const;

    QWidget* FWindow;
    QString FKey;
    // The window's font at the normal size.
    QFont FNormalFont;
    bool FOwnFont = false;
    int FPercent = kNormal;
    // Set by the first change of size the user makes; the window grows with its text then.
    bool FKeepInSight = false;
};
