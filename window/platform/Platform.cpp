#include "Platform.h"
#include "ErrorTexts.h"
#include "Language.h"
#include "Words.h"
#include "WordsQt.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStringDecoder>
#include <QStyle>
#include <QTranslator>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <exception>

QString FromUtf8(const std::string& text) {
    // QString::fromUtf8 would drop a leading byte-order mark, which is part of the text here.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string Translate(const char* context, const char* source) {
    return ToUtf8(QCoreApplication::translate(context, source));
}

namespace {

// The application's main window: the first form made that still exists.
QPointer<QWidget>& MainWindow() {
    static QPointer<QWidget> window;
    return window;
}

// The application's title, as SetTitle gave it: the source text, translated when shown.
QByteArray& TitleSource() {
    static QByteArray title;
    return title;
}

QString TitleText() {
    return QCoreApplication::translate("TApplication", TitleSource().constData());
}

// The window a modal box belongs to, so that it opens centred over it, blocks it and carries
// its icon: a dialog that is open, else the main window. Neither the active window (there is
// none right after a dialog has closed) nor no parent at all (Qt's hidden leader window,
// placed at the screen's centre) would do.
QWidget* DialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* main = MainWindow()) {
        return main;
    }
    return QApplication::activeWindow();
}

// Places dialog, about to be shown, centred on the window it belongs to, frame on frame. Qt
// centres it by a frame it guesses before the window manager has framed it, which leaves the
// dialog half a title bar or more too high; the main window's frame, already known, is the one
// the dialog will get too. Within the screen, as Qt keeps it.
void PlaceOverParent(QWidget& dialog) {
    const QWidget* parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (parent == nullptr || parent->windowHandle() == nullptr || !parent->isVisible()) {
        return;
    }
    dialog.ensurePolished();
    dialog.adjustSize();
    (void)dialog.winId();
    QRect frame =
        QRect(QPoint(), dialog.size()).marginsAdded(parent->windowHandle()->frameMargins());
    frame.moveCenter(parent->frameGeometry().center());
    if (const QScreen* screen = parent->screen()) {
        const QRect room = screen->availableGeometry();
        frame.moveLeft(
            std::max(room.left(), std::min(frame.left(), room.right() - frame.width() + 1)));
        frame.moveTop(
            std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height() + 1)));
    }
    dialog.windowHandle()->setFramePosition(frame.topLeft());
}

// Room that a window manager's title bar takes beside the caption: the window's icon and its
// buttons (close, perhaps minimise and maximise) with their spacing.
constexpr int kTitleBarReserve = 150;

// Shows box modally over its window, at least as wide as its caption needs in the window
// manager's title bar (a short message would give a box so narrow that the caption is cut
// off), and gives its result.
int ExecBox(QMessageBox& box) {
    box.setWindowModality(Qt::ApplicationModal);
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarReserve;
    // A message box sizes itself to its layout when shown; a row that is as wide as the
    // caption needs is what makes it wide enough.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    PlaceOverParent(box);
    return box.exec();
}

// Debian's Slovak Qt texts still file the captions of the standard buttons (Yes, No, Cancel)
// under the context QDialogButtonBox, while Qt 6 asks for them under QPlatformTheme.
class TButtonTextTranslator : public QTranslator {
public:
    TButtonTextTranslator(const QTranslator* texts, QObject* parent)
        : QTranslator(parent), Texts(texts) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QPlatformTheme") != 0) {
            return QString();
        }
        return Texts->translate("QDialogButtonBox", source, disambiguation, n);
    }

private:
    const QTranslator* Texts;
};

// The font ids LoadTahoma got, for UnloadTahoma.
std::vector<int>& TahomaIds() {
    static std::vector<int> ids;
    return ids;
}

// The program's language for Qt: numbers, dates, and the catalogues of that name.
QLocale LocaleOf(const Words::TLanguage& language) {
    return QLocale(QString::fromLatin1(language.Code));
}

// The program's language where Qt's file dialog lacks it even with Debian's translations: its
// list of files takes sizes and dates from the system's locale (here the default locale's, the
// program's language), the kind of a file from the desktop's type descriptions in the default
// locale's language, and names a folder in words the Slovak texts do not have.
class TSlovakFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || index.column() == 0) {
            return QIdentityProxyModel::data(index, role);
        }
        const QFileInfo info = files->fileInfo(mapToSource(index));
        const QLocale locale;
        switch (index.column()) {
        case 1:
            return info.isDir() ? QString() : SizeText(locale, info.size());
        case 2:
            return info.isDir() ? QCoreApplication::translate("TFileDialog", "Priečinok")
                                : QMimeDatabase().mimeTypeForFile(info).comment();
        case 3:
            return locale.toString(info.lastModified(), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

private:
    // "1 bajt", "3 bajty", "5 bajtov" as the words count them; from a kibibyte on the locale's
    // own form with the IEC units, "2,71 MiB".
    static QString SizeText(const QLocale& locale, qint64 bytes) {
        if (bytes >= 1024) {
            return locale.formattedDataSize(bytes);
        }
        return FromUtf8(Words::Bytes(bytes));
    }
};

// Shown for an exception that is no std::exception and so carries no text of its own.
constexpr const char* kUnknownErrorText = QT_TRANSLATE_NOOP("HandleException", "Unknown exception");

} // namespace

// ---------------------------------------------------------------------------------------------
// The default error handler

QString ErrorTextShown(const std::string& what) {
    return FromUtf8(Words::ErrorText(what));
}

void HandleException() noexcept {
    try {
        QString text;
        try {
            throw;
        } catch (const std::exception& error) {
            text = ErrorTextShown(error.what());
        } catch (...) {
            text = QCoreApplication::translate("HandleException", kUnknownErrorText);
        }
        QMessageBox box(QMessageBox::Critical, TitleText(), text, QMessageBox::Ok, DialogParent());
        ExecBox(box);
    } catch (...) {
        // Nothing is left to report with when even the message box fails.
    }
}

// ---------------------------------------------------------------------------------------------
// Application

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("huffkod"));
    setDesktopFileName(QStringLiteral("huffkod"));
}

// The forms go first, while the application they belong to still exists.
TApplication::~TApplication() {
    Forms.clear();
}

// Not Qt's application display name: Qt would add that to the title of every window that
// does not end with it, the file dialogs' too, as it hands them to the windowing system.
void TApplication::SetTitle(const std::string& title) {
    TitleSource() = QByteArray(title.data(), static_cast<qsizetype>(title.size()));
}

std::string TApplication::Title() {
    return ToUtf8(TitleText());
}

void TApplication::Initialize() {
    // Where Tahoma, the font the window was laid out for, is missing, the narrow DejaVu face
    // comes nearest in width and height; the wider faces a system picks by itself cut the
    // captions off.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});
    LoadTahoma();

    // The window speaks the language chosen for the program (Words::ChosenLanguage), whatever
    // else the system's locale says: the numbers, the catalogues loaded below and the file
    // dialog's type descriptions follow the default locale.
    const Words::TLanguage& language = Words::ChosenLanguage();
    Words::SetLanguage(language);
    QLocale::setDefault(LocaleOf(language));
    InstallWordsTranslator();

    auto texts = std::make_unique<QTranslator>(this);
    if (texts->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(texts.get());
        installTranslator(new TButtonTextTranslator(texts.release(), this));
    }
    // Ours after Qt's, so that where both have a text, ours is the one shown.
    for (const char* catalogue : {"huffkod_window", "huffkod_words"}) {
        auto ours = std::make_unique<QTranslator>(this);
        if (ours->load(QLocale(), QString::fromLatin1(catalogue), QStringLiteral("_"),
                       QStringLiteral(":/i18n"))) {
            installTranslator(ours.release());
        }
    }
}

int TApplication::Run() {
    if (!Forms.empty()) {
        Forms.front()->show();
    }
    return exec();
}

bool LoadTahoma() {
    UnloadTahoma();
    for (const char* file : kTahomaFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
        if (id >= 0) {
            TahomaIds().push_back(id);
        }
    }
    return QFontDatabase::families().contains(QStringLiteral("Tahoma")) && !TahomaIds().empty();
}

void UnloadTahoma() {
    for (const int id : TahomaIds()) {
        QFontDatabase::removeApplicationFont(id);
    }
    TahomaIds().clear();
}

std::string ProgramFolder() {
    return ToUtf8(QCoreApplication::applicationDirPath());
}

// ---------------------------------------------------------------------------------------------
// Form and button

TForm::TForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    // The sizes of a form's controls were made for Tahoma at 11 pixels, the classic Windows
    // dialog font, so that is the default of every control that sets none. Windows of their
    // own, such as the dialogs, keep the desktop's font.
    QFont standard(QStringLiteral("Tahoma"));
    standard.setPixelSize(11);
    // The stand-in, DejaVu Sans Condensed (stretch 87), runs some 4% wider than Tahoma: the
    // check box's caption, which Tahoma fills to a pixel, would be cut off. Narrowed to 83 it
    // fits, and nothing else changes.
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        standard.setStretch(83);
    }
    setFont(standard);
}

void TForm::DoCreate() {
    // The first form is the main window; its icon is the application's, which the dialogs and
    // message boxes show too.
    if (!MainWindow()) {
        MainWindow() = this;
        QApplication::setWindowIcon(windowIcon());
    }
    CallHandler([this] { emit Create(); });
}

void TForm::showEvent(QShowEvent* event) {
    // Placed before the native window is mapped, so the window never appears elsewhere first.
    // The frame counts as far as the windowing system knows it by then; where it does not, the
    // window manager keeps the frame's corner where it is asked to be.
    if (!Placed && !event->spontaneous()) {
        Placed = true;
        if (QWindow* native = windowHandle()) {
            // Margins still unknown: the frame is centred again once the window manager has
            // framed the window and said how thick the frame is.
            FrameToCentre = native->frameMargins().isNull();
        }
        CentreFrame();
    }
    QWidget::showEvent(event);
}

void TForm::CentreFrame() {
    QWindow* native = windowHandle();
    const QScreen* where = screen();
    if (native && where) {
        QRect frame = geometry().marginsAdded(native->frameMargins());
        frame.moveCenter(where->availableGeometry().center());
        native->setFramePosition(frame.topLeft());
    }
}

// The window manager frames the window after it is mapped, without moving it, and says how
// thick the frame is a moment later: by the window's first paint the margins are known here.
// The frame is centred then, once; a move by the user comes later and is left alone.
bool TForm::event(QEvent* event) {
    if (FrameToCentre && windowHandle() && !windowHandle()->frameMargins().isNull()) {
        FrameToCentre = false;
        CentreFrame();
    }
    return QWidget::event(event);
}

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, [this] { CallHandler([this] { emit Click(); }); });
}

// ---------------------------------------------------------------------------------------------
// File dialogs

std::string ToQtFilter(const std::string& filter) {
    const QStringList parts = FromUtf8(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString& label = parts[i];
        QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns = patterns.simplified();
        if (label.isEmpty() && patterns.isEmpty()) {
            continue;
        }
        if (patterns.isEmpty()) {
            patterns = QStringLiteral("*");
        }
        entries << label + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return ToUtf8(entries.join(QStringLiteral(";;")));
}

bool TFileDialog::Execute() {
    QFileDialog dialog(Owner ? Owner : DialogParent(), FromUtf8(Title), FromUtf8(InitialDir));
    // Our labels already name their patterns; Qt would otherwise show them a second time.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                      QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(Saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist is the command's business, also when opening.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setProxyModel(new TSlovakFileModel(&dialog));
    // Size, kind and date are as wide as their Slovak texts, which the dialog's default
    // widths cut off; the name takes the rest.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column <= 3; ++column) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
    // Qt makes the side panel exactly as wide as its first place, "Počítač", by the width it
    // asks for, which leaves its last letter on the frame and cuts off the name of a home
    // folder that is longer. It gets room for its widest place and the text's margin, up to a
    // name of kWidestPlace characters; a longer one is still shortened.
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        constexpr int kWidestPlace = 24;
        int widest = 0;
        for (int row = 0; row < places->model()->rowCount(); ++row) {
            widest =
                std::max(widest, places->sizeHintForIndex(places->model()->index(row, 0)).width());
        }
        widest = std::min(widest, places->fontMetrics().averageCharWidth() * kWidestPlace +
                                      places->iconSize().width());
        const int margin =
            places->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, places) + 1;
        places->setMinimumWidth(widest + 2 * margin + 2 * places->frameWidth());
    }
    const QString filters = FromUtf8(ToQtFilter(Filter));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    }
    if (!FileName.empty()) {
        dialog.selectFile(FromUtf8(FileName));
    }
    PlaceOverParent(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    FileName = ToUtf8(dialog.selectedFiles().constFirst());
    return true;
}

// ---------------------------------------------------------------------------------------------
// Messages

TModalResult MessageDlg(const std::string& caption, const std::string& text, TMsgDlgType type,
                        TMsgDlgButtons buttons) {
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (type) {
    case TMsgDlgType::Information:
        icon = QMessageBox::Information;
        break;
    case TMsgDlgType::Warning:
        icon = QMessageBox::Warning;
        break;
    case TMsgDlgType::Error:
        icon = QMessageBox::Critical;
        break;
    case TMsgDlgType::Confirmation:
        icon = QMessageBox::Question;
        break;
    }
    const QMessageBox::StandardButtons shown = buttons == TMsgDlgButtons::YesNo
                                                   ? QMessageBox::Yes | QMessageBox::No
                                                   : QMessageBox::StandardButtons(QMessageBox::Ok);
    QMessageBox box(icon, FromUtf8(caption), FromUtf8(text), shown, DialogParent());
    if (buttons == TMsgDlgButtons::YesNo) {
        box.setEscapeButton(QMessageBox::No);
    }
    switch (ExecBox(box)) {
    case QMessageBox::Ok:
        return TModalResult::OK;
    case QMessageBox::Yes:
        return TModalResult::Yes;
    case QMessageBox::No:
        return TModalResult::No;
    default:
        return buttons == TMsgDlgButtons::YesNo ? TModalResult::No : TModalResult::OK;
    }
}

void ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, TitleText(), FromUtf8(text), QMessageBox::Ok,
                    DialogParent());
    ExecBox(box);
}

namespace {

// Claims Space for the button it watches before any shortcut sees the key.
class TSpaceForButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
                event->accept();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void LetButtonsTakeSpace(QWidget* page) {
    auto* filter = new TSpaceForButtons(page);
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        button->installEventFilter(filter);
    }
}
