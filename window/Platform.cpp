#include "Platform.h"

#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QStringDecoder>
#include <QTranslator>
#include <QWindow>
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

namespace {

// The window a modal box belongs to, so that it is centred over it and blocks it.
QWidget* DialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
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

// Shown for an exception that is no std::exception and so carries no text of its own.
constexpr const char* kUnknownErrorText = "Unknown exception";

} // namespace

// ---------------------------------------------------------------------------------------------
// The default error handler

void HandleException() noexcept {
    std::string text = kUnknownErrorText;
    try {
        throw;
    } catch (const std::exception& error) {
        text = error.what();
    } catch (...) {
    }
    try {
        QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                        FromUtf8(text), QMessageBox::Ok, DialogParent());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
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

void TApplication::SetTitle(const std::string& title) {
    setApplicationDisplayName(FromUtf8(title));
}

std::string TApplication::Title() {
    return ToUtf8(applicationDisplayName());
}

void TApplication::Initialize() {
    // Where Tahoma, the font the window was laid out for, is missing, the narrow DejaVu face
    // comes nearest in width and height; the wider faces a system picks by itself cut the
    // captions off.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Arial")});
    LoadTahoma();

    auto texts = std::make_unique<QTranslator>(this);
    if (!texts->load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return;
    }
    installTranslator(texts.get());
    installTranslator(new TButtonTextTranslator(texts.release(), this));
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
    CallHandler([this] { emit Create(); });
}

void TForm::showEvent(QShowEvent* event) {
    // Placed before the native window is mapped, so the window never appears elsewhere first.
    // The frame counts as far as the windowing system knows it by then; where it does not, the
    // window manager keeps the frame's corner where it is asked to be.
    if (!Placed && !event->spontaneous()) {
        Placed = true;
        QWindow* native = windowHandle();
        const QScreen* where = screen();
        if (native && where) {
            QRect frame = geometry().marginsAdded(native->frameMargins());
            frame.moveCenter(where->availableGeometry().center());
            native->setFramePosition(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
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
    QFileDialog dialog(Owner, FromUtf8(Title), FromUtf8(InitialDir));
    // Our labels already name their patterns; Qt would otherwise show them a second time.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                      QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(Saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist is the command's business, also when opening.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    const QString filters = FromUtf8(ToQtFilter(Filter));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    }
    if (!FileName.empty()) {
        dialog.selectFile(FromUtf8(FileName));
    }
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
    box.setWindowModality(Qt::ApplicationModal);
    if (buttons == TMsgDlgButtons::YesNo) {
        box.setEscapeButton(QMessageBox::No);
    }
    switch (box.exec()) {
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
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), FromUtf8(text),
                    QMessageBox::Ok, DialogParent());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
