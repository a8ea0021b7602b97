// What the pseudo-translation tests share: the pseudo catalogue, in which every translation is
// its source between ⟦ and ⟧, Qt's own texts marked alike, and the collection of every text a
// window shows, each checked for what it holds outside the markers. Run with HUFFKOD_LANG=en,
// the same tests install no pseudo catalogue and check instead that the windows in English
// show no Slovak.
#pragma once

#include "WindowTestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

inline const QString kOpenMark = QStringLiteral("\u27E6");
inline const QString kCloseMark = QStringLiteral("\u27E7");

// Qt's own texts (the file dialog's, the standard buttons', the text boxes' menus), wrapped as
// the pseudo catalogue wraps ours: Qt's Slovak where Debian's catalogue has it, else Qt's
// English. Only Qt's contexts, which all begin with a Q; the layout direction, which Qt asks
// its catalogue for too, is no text.
class TQtTextsMarked : public QTranslator {
public:
    explicit TQtTextsMarked(QObject* parent = nullptr) : QTranslator(parent) {
        (void)FQt.load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (context == nullptr || context[0] != 'Q' ||
            qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0) {
            return QString();
        }
        QString text = FQt.translate(context, source, disambiguation, n);
        // Debian files the standard buttons under their old context (Platform.cpp).
        if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0) {
            text = FQt.translate("QDialogButtonBox", source, disambiguation, n);
        }
        if (text.isEmpty()) {
            text = QString::fromUtf8(source);
        }
        return kOpenMark + text + kCloseMark;
    }

private:
    QTranslator FQt;
};

// The pseudo catalogue and Qt's marked texts, installed for as long as the object lives; they
// are asked before the program's own catalogues. Windows made meanwhile show only the texts
// they give.
class TPseudoCatalogue {
public:
    TPseudoCatalogue() {
        FLoaded = FPseudo.load(QStringLiteral(HUFFKOD_PSEUDO_QM));
        QCoreApplication::installTranslator(&FQt);
        QCoreApplication::installTranslator(&FPseudo);
    }
    ~TPseudoCatalogue() {
        QCoreApplication::removeTranslator(&FPseudo);
        QCoreApplication::removeTranslator(&FQt);
    }
    TPseudoCatalogue(const TPseudoCatalogue&) = delete;
    TPseudoCatalogue& operator=(const TPseudoCatalogue&) = delete;

    bool Loaded() const { return FLoaded && !FPseudo.isEmpty(); }

private:
    QTranslator FPseudo;
    TQtTextsMarked FQt;
    bool FLoaded = false;
};

// text without the pieces between the markers (nested ones inside them included).
inline QString OutsideMarks(const QString& text) {
    QString outside;
    int depth = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.mid(at, kOpenMark.size()) == kOpenMark) {
            ++depth;
            at += kOpenMark.size() - 1;
        } else if (depth > 0 && text.mid(at, kCloseMark.size()) == kCloseMark) {
            --depth;
            at += kCloseMark.size() - 1;
        } else if (depth == 0) {
            outside += text[at];
        }
    }
    return outside;
}

// Whether what stands outside the markers is data only: numbers, bits, punctuation and
// symbols, the names of bytes (NUL, SP, 0x41), and the words of data, the user's text and the
// names of the files a test chose.
inline bool IsData(const QString& outside, const QStringList& dataWords) {
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}_]+"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    static const QRegularExpression hex(QStringLiteral("^0x[0-9A-Fa-f]+$"));
    static const QStringList byteNames = {"NUL", "TAB", "LF", "CR", "SP", "DEL"};
    for (const QString& word : outside.split(separators, Qt::SkipEmptyParts)) {
        if (word.contains(letter) && !hex.match(word).hasMatch() && !byteNames.contains(word) &&
            !dataWords.contains(word)) {
            return false;
        }
    }
    return true;
}

// One text a window shows, and where.
struct TShownText {
    QString Where;
    QString Text;
};

// Collects the texts a window or dialog shows: its title, and of each visible control the
// label, caption, title, tabs, items, placeholder, tooltip, table headings and what its
// actions say. The content of a text box and the cells of a table are the user's text and
// data, left out; a read-only rich text box (a sentence) and the tooltips of cells and tree
// nodes are taken.
class TTextCollector {
public:
    std::vector<TShownText> Texts;

    void Add(const QString& where, QString text) {
        if (Qt::mightBeRichText(text)) {
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        }
        if (!text.trimmed().isEmpty()) {
            Texts.push_back({where, text});
        }
    }

    void Collect(QWidget* window) {
        const QString windowName = QString::fromLatin1(window->metaObject()->className());
        Add(windowName + QStringLiteral(" title"), window->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            Add(windowName + QStringLiteral(" text"), box->text());
            Add(windowName + QStringLiteral(" informative text"), box->informativeText());
        }
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            if (widget->isVisible()) {
                CollectWidget(windowName + QLatin1Char('/') + NameOf(widget), widget);
            }
        }
        for (QAction* action : window->findChildren<QAction*>()) {
            const QString where = windowName + QStringLiteral("/action ") + action->objectName();
            Add(where, action->text());
            Add(where + QStringLiteral(" tooltip"), action->toolTip());
        }
    }

    void CollectMenu(const QString& where, const QMenu* menu) {
        for (const QAction* action : menu->actions()) {
            // After a tab, the entry's shortcut, made of Qt's names of the keys.
            if (!action->isSeparator()) {
                Add(where + QStringLiteral(" entry"),
                    action->text().section(QLatin1Char('\t'), 0, 0));
            }
        }
    }

    // Every text with words outside the markers, as "where: text" lines.
    QStringList Unwrapped(const QStringList& dataWords) const {
        QStringList found;
        for (const TShownText& shown : Texts) {
            if (!IsData(OutsideMarks(shown.Text), dataWords)) {
                found << shown.Where + QStringLiteral(": ") + shown.Text;
            }
        }
        found.removeDuplicates();
        return found;
    }

private:
    static QString NameOf(const QWidget* widget) {
        const QString name = widget->objectName();
        return QString::fromLatin1(widget->metaObject()->className()) +
               (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
    }

    static bool InFileDialog(const QWidget* widget) {
        for (const QWidget* up = widget; up; up = up->parentWidget()) {
            if (qobject_cast<const QFileDialog*>(up)) {
                return true;
            }
        }
        return false;
    }

    void CollectWidget(const QString& where, QWidget* widget) {
        Add(where + QStringLiteral(" tooltip"), widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            Add(where, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            Add(where, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            Add(where, group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Add(where + QStringLiteral(" tab"), tabs->tabText(i));
                Add(where + QStringLiteral(" tab tooltip"), tabs->tabToolTip(i));
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The file dialog's folder list holds paths.
            if (combo->objectName() != QStringLiteral("lookInCombo")) {
                for (int i = 0; i < combo->count(); ++i) {
                    Add(where + QStringLiteral(" item"), combo->itemText(i));
                }
            }
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            Add(where + QStringLiteral(" placeholder"), line->placeholderText());
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            Add(where + QStringLiteral(" placeholder"), plain->placeholderText());
        } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
            Add(where + QStringLiteral(" placeholder"), rich->placeholderText());
            if (rich->isReadOnly()) {
                Add(where, rich->toPlainText());
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            // A header shows its view's headings, which the view gives.
            if (!qobject_cast<QHeaderView*>(view)) {
                CollectItems(where, view);
            }
        } else if (auto* graphics = qobject_cast<QGraphicsView*>(widget)) {
            if (graphics->scene()) {
                for (const QGraphicsItem* item : graphics->scene()->items()) {
                    Add(where + QStringLiteral(" item tooltip"), item->toolTip());
                }
            }
        }
    }

    // The headings, the cells' tooltips, and the lines of a list (sentences, not data); the
    // file dialog's lists hold the machine's files and places.
    void CollectItems(const QString& where, const QAbstractItemView* view) {
        const QAbstractItemModel* model = view->model();
        if (model == nullptr || InFileDialog(view)) {
            if (model && InFileDialog(view)) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    Add(where + QStringLiteral(" heading"),
                        model->headerData(column, Qt::Horizontal).toString());
                }
            }
            return;
        }
        const bool list = model->columnCount(view->rootIndex()) == 1;
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            if (!list) {
                Add(where + QStringLiteral(" heading"),
                    model->headerData(column, Qt::Horizontal).toString());
            }
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                Add(where + QStringLiteral(" cell tooltip"),
                    index.data(Qt::ToolTipRole).toString());
                if (list) {
                    Add(where + QStringLiteral(" line"), index.data().toString());
                }
            }
        }
    }
};

// Fails naming, one a line, each text of texts with words outside the markers.
inline void VerifyAllWrapped(const TTextCollector& texts, const QStringList& dataWords) {
    const QStringList found = texts.Unwrapped(dataWords);
    for (const QString& line : found) {
        qInfo().noquote() << "outside the catalogue:" << line;
    }
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("%1 texts outside the catalogue").arg(found.size())));
}

// Whether text, apart from dataWords, holds Slovak: a letter with a Slovak diacritic, or a
// Slovak word that English does not share.
inline bool HoldsSlovak(const QString& text, const QStringList& dataWords) {
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}_]+"));
    static const QString diacritics = QStringLiteral("áäčďéíĺľňóôŕšťúýžÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ");
    static const QStringList words = {
        "alebo",   "je",     "sa",     "na",      "pre",      "ako",       "nie",       "strom",
        "stromu",  "stromy", "znak",   "znaky",   "znakov",   "znaku",     "bajt",      "bajty",
        "bajtov",  "bajtu",  "bity",   "bitov",   "bitu",     "kod",       "kody",      "kodov",
        "subor",   "textu",  "zoznam", "zoznamu", "les",      "lesa",      "hlava",     "krok",
        "kroky",   "krokov", "uzol",   "cesta",   "vaha",     "vahy",      "otvor",     "uloz",
        "zakoduj", "spat",   "dalej",  "koniec",  "zaciatok", "hodnota",   "pocet",     "velkost",
        "obrazok", "riadok", "stlpec", "tento",   "tieto",    "ktory",     "ktore",     "podla",
        "lebo",    "preto",  "vsetky", "ziaden",  "uz",       "ani",       "iba",       "len",
        "od",      "pri",    "zo",     "vo",      "ku",       "priecinok", "huffmanov",
    };
    for (const QString& word : text.split(separators, Qt::SkipEmptyParts)) {
        if (dataWords.contains(word)) {
            continue;
        }
        if (words.contains(word.toLower()) ||
            std::any_of(word.begin(), word.end(), [](QChar c) { return diacritics.contains(c); })) {
            return true;
        }
    }
    return false;
}

// Fails naming, one a line, each text of texts that holds Slovak apart from dataWords.
inline void VerifyNoSlovak(const TTextCollector& texts, const QStringList& dataWords) {
    QStringList found;
    for (const TShownText& shown : texts.Texts) {
        if (HoldsSlovak(shown.Text, dataWords)) {
            found << shown.Where + QStringLiteral(": ") + shown.Text;
        }
    }
    found.removeDuplicates();
    for (const QString& line : found) {
        qInfo().noquote() << "Slovak in English:" << line;
    }
    QVERIFY2(found.isEmpty(),
             qPrintable(QStringLiteral("%1 texts with Slovak in English").arg(found.size())));
}

// Answers each modal widget that opens while the code under test runs, one answer after the
// other, collecting the texts of each first. A dialog that no answer is left for is closed, so
// a broken test fails instead of hanging.
class TEveryModal {
public:
    TEveryModal(TTextCollector& texts, std::vector<std::function<void(QWidget*)>> answers)
        : FTexts(texts), FAnswers(std::move(answers)) {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
        FTimer.start();
    }

    // How many modal widgets were answered.
    std::size_t Answered() const { return FNext; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal == FLast && FClock.elapsed() > 5000) {
            modal->close();
        }
        if (modal == nullptr || modal == FLast || !modal->isVisible()) {
            return;
        }
        FLast = modal;
        FClock.start();
        // A file dialog fills its lists in the background; its texts are read once they are in.
        QTest::qWait(100);
        FTexts.Collect(modal);
        if (FNext < FAnswers.size()) {
            FAnswers[FNext++](modal);
        } else {
            modal->close();
        }
    }

    TTextCollector& FTexts;
    std::vector<std::function<void(QWidget*)>> FAnswers;
    QPointer<QWidget> FLast;
    std::size_t FNext = 0;
    QTimer FTimer;
    QElapsedTimer FClock;
};

// The answer that closes a message box or file dialog as Escape does: OK, No or Cancel.
inline void PressEscape(QWidget* modal) {
    QTest::keyClick(modal, Qt::Key_Escape);
}

// ChooseFile, once the name box's completions, which may come a moment after the name, are
// shown and closed again: Return would go to their list.
inline std::function<void(QWidget*)> ChooseFileSettled(const QString& path) {
    return ChooseFile(path, [] {
        QTest::qWait(100);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->hide();
        }
    });
}

// Opens the context menu of the box named box in window, collects its entries and closes it.
inline bool CollectContextMenu(QWidget* window, const QString& box, TTextCollector& texts) {
    auto* area = window->findChild<QAbstractScrollArea*>(box);
    if (area == nullptr) {
        return false;
    }
    QWidget* target = area->viewport();
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        return false;
    }
    texts.CollectMenu(box + QStringLiteral(" context menu"), menu);
    menu->close();
    return true;
}

// What each pseudo-translation test starts from: the pseudo catalogue installed, nothing
// collected yet, a folder of its own for the files it lets the windows show; and the main
// window, once opened, with the text "abrakadabra" coded.
struct TPseudoFixture {
    std::unique_ptr<TMainForm> Form;
    std::unique_ptr<TPseudoCatalogue> Pseudo;
    QTemporaryDir Folder;
    TTextCollector Texts;

    // The windows in English (HUFFKOD_LANG=en), checked for Slovak left, with no pseudo
    // catalogue.
    static bool English() { return qgetenv("HUFFKOD_LANG") == "en"; }

    void Init() {
        Texts = TTextCollector();
        if (English()) {
            return;
        }
        Pseudo = std::make_unique<TPseudoCatalogue>();
        QVERIFY2(Pseudo->Loaded(), HUFFKOD_PSEUDO_QM);
    }

    void Cleanup() {
        Form.reset();
        MainForm = nullptr;
        Pseudo.reset();
    }

    QString Path(const QString& name) const { return Folder.filePath(name); }

    bool OpenCodedWindow() {
        if (!OpenMainWindow(Form, true)) {
            return false;
        }
        Form->MemoText->SetText("abrakadabra");
        QTest::mouseClick(Form->ButtonZakoduj, Qt::LeftButton);
        return true;
    }

    // Fails naming each text collected with words outside the markers other than the coded
    // text, the folder's path and dataWords (the test's other names, separated by spaces); in
    // English, each text that holds Slovak apart from them.
    void VerifyAllWrapped(const QString& dataWords) const {
        static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}_]+"));
        const QStringList data = (Folder.path() + QStringLiteral(" abrakadabra ") + dataWords)
                                     .split(separators, Qt::SkipEmptyParts);
        if (English()) {
            VerifyNoSlovak(Texts, data);
        } else {
            ::VerifyAllWrapped(Texts, data);
        }
    }
};
