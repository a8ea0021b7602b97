#include "TextScale.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QRect>
#include <QScreen>
#include <QKeySequence>
#include <QSettings>
#include <QShortcut>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

constexpr const char* kNormalRowsProperty = "huffkodNormalRowHeight";
constexpr const char* kDesignedSizeProperty = "huffkodDesignedSize";

QSettings Settings() {
    return QSettings(QStringLiteral("huffkod"), QStringLiteral("huffkod"));
}

} // namespace

TTextScale::TTextScale(QWidget* window, const QString& settingsKey)
    : QObject(window), FWindow(window), FKey(settingsKey), FNormalFont(window->font()),
      FOwnFont(window->testAttribute(Qt::WA_SetFont)) {
    const auto shortcut = [this](const QList<QKeySequence>& keys, void (TTextScale::*slot)()) {
        for (const QKeySequence& key : keys) {
            auto* s = new QShortcut(key, FWindow);
            s->setContext(Qt::WindowShortcut);
            connect(s, &QShortcut::activated, this, slot);
        }
    };
    // Ctrl+= as well, which is Ctrl+plus without Shift on many keyboards, and the keypad's keys.
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
             &TTextScale::Larger);
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &TTextScale::Smaller);
    auto* reset = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), FWindow);
    reset->setContext(Qt::WindowShortcut);
    connect(reset, &QShortcut::activated, this, [this] { SetPercent(kNormal); });
    const int kept = Settings().value(FKey, kNormal).toInt();
    FPercent = kPercents[0];
    SetPercent(kept);
    // Once more when the window is first shown: its pages are made after this.
    FWindow->installEventFilter(this);
}

bool TTextScale::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWindow && event->type() == QEvent::Polish) {
        Apply();
    }
    if (watched == FWindow && event->type() == QEvent::Resize && FKeepInSight) {
        KeepInSight();
    }
    return QObject::eventFilter(watched, event);
}

void TTextScale::KeepInSight() {
    const QScreen* screen = FWindow->screen();
    if (!FWindow->isVisible() || !screen) {
        return;
    }
    // A window that grew with its text past the screen's edge has its buttons out of reach:
    // it moves back in as far as the screen leaves room, its top-left corner last.
    const QRect room = screen->availableGeometry();
    const QRect frame = FWindow->frameGeometry();
    QPoint to = frame.topLeft();
    to.setX(std::max(room.left(), std::min(to.x(), room.right() - frame.width() + 1)));
    to.setY(std::max(room.top(), std::min(to.y(), room.bottom() - frame.height() + 1)));
    if (to != frame.topLeft()) {
        FWindow->move(to);
    }
}

int TTextScale::Index() const {
    const auto found = std::find(std::begin(kPercents), std::end(kPercents), FPercent);
    return static_cast<int>(found - std::begin(kPercents));
}

void TTextScale::SetPercent(int percent) {
    int nearest = kNormal;
    int distance = std::numeric_limits<int>::max();
    for (const int offered : kPercents) {
        if (std::abs(offered - percent) < distance) {
            distance = std::abs(offered - percent);
            nearest = offered;
        }
    }
    const bool changed = nearest != FPercent;
    FPercent = nearest;
    Apply();
    QSettings settings = Settings();
    if (FPercent == kNormal) {
        settings.remove(FKey);
    } else {
        settings.setValue(FKey, FPercent);
    }
    if (changed) {
        // Only once the user has changed it: until then the window stands where it was placed.
        FKeepInSight = FKeepInSight || FWindow->isVisible();
        emit Changed(FPercent);
    }
}

void TTextScale::Larger() {
    const int index = Index();
    if (index + 1 < static_cast<int>(std::size(kPercents))) {
        SetPercent(kPercents[index + 1]);
    }
}

void TTextScale::Smaller() {
    const int index = Index();
    if (index > 0) {
        SetPercent(kPercents[index - 1]);
    }
}

void TTextScale::Apply() {
    QFont font = FNormalFont;
    const double factor = FPercent / 100.0;
    if (FNormalFont.pixelSize() > 0) {
        font.setPixelSize(static_cast<int>(std::lround(FNormalFont.pixelSize() * factor)));
    } else {
        font.setPointSizeF(FNormalFont.pointSizeF() * factor);
    }
    // At the normal size a window that had no font of its own follows the application's again.
    FWindow->setFont(FPercent != kNormal ? font : FOwnFont ? FNormalFont : QFont());
    // Qt does not always hand a new font on to every child (a table's header, made by the
    // table, has been seen to keep the old one): each child that has no font of its own is
    // told to take its parent's again.
    for (QWidget* widget : FWindow->findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (parent && !widget->isWindow() && !widget->testAttribute(Qt::WA_SetFont) &&
            QApplication::font(widget).isCopyOf(QApplication::font()) &&
            widget->font() != parent->font()) {
            widget->setFont(QFont());
        }
    }
    // Sizes given in pixels for text at the normal size: a widget's largest size, and the
    // size of one made fixed (the height of a sentence box, the width of a step counter), grow
    // with the text so as not to cut it. A smallest size alone (room kept for a drawing) stays.
    for (QWidget* widget : FWindow->findChildren<QWidget*>()) {
        QVariant designed = widget->property(kDesignedSizeProperty);
        if (!designed.isValid()) {
            designed = QRect(QPoint(widget->minimumWidth(), widget->minimumHeight()),
                             QPoint(widget->maximumWidth(), widget->maximumHeight()));
            widget->setProperty(kDesignedSizeProperty, designed);
        }
        const QRect size = designed.toRect();
        const auto scaled = [factor](int pixels) {
            return static_cast<int>(std::lround(pixels * factor));
        };
        const auto fit = [&](int least, int most, int nowLeast, int& newLeast, int& newMost) {
            newLeast = nowLeast;
            newMost = most;
            if (most < QWIDGETSIZE_MAX) {
                newMost = scaled(most);
                if (least == most) {
                    newLeast = newMost;
                }
            }
            newLeast = std::min(newLeast, newMost);
        };
        int leastWidth = 0;
        int mostWidth = 0;
        int leastHeight = 0;
        int mostHeight = 0;
        fit(size.left(), size.right(), widget->minimumWidth(), leastWidth, mostWidth);
        fit(size.top(), size.bottom(), widget->minimumHeight(), leastHeight, mostHeight);
        if (QSize(mostWidth, mostHeight) != widget->maximumSize() ||
            QSize(leastWidth, leastHeight) != widget->minimumSize()) {
            widget->setMinimumSize(0, 0);
            widget->setMaximumSize(mostWidth, mostHeight);
            widget->setMinimumSize(leastWidth, leastHeight);
        }
    }
    // A table's rows keep the style's height whatever its font: at a larger text they grow
    // with it, so that no row cuts its text.
    for (QTableView* table : FWindow->findChildren<QTableView*>()) {
        QHeaderView* rows = table->verticalHeader();
        QVariant normal = table->property(kNormalRowsProperty);
        if (!normal.isValid()) {
            normal = rows->defaultSectionSize();
            table->setProperty(kNormalRowsProperty, normal);
        }
        const QFontMetrics metrics(table->font());
        rows->setDefaultSectionSize(
            std::max(normal.toInt(), metrics.height() + metrics.height() / 2));
    }
}
