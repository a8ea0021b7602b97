#include "Memo.h"

#include "Platform.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <utility>
#include <vector>

// A QTextDocument cannot hold every character as text: inserting U+2029 (paragraph separator)
// or the two frame markers U+FDD0 and U+FDD1 starts a new block instead. Such a character is
// stored as a stand-in that looks right, marked with a character format property naming the
// original; reading the document gives the original back. A character typed next to a marked
// one inherits the mark, which is harmless: only the stand-in itself is ever replaced.

namespace {

constexpr int kOriginalProperty = QTextFormat::UserProperty + 1;

// The stand-in shown for a character the document cannot hold, or a null QChar for one it can.
QChar StandIn(QChar c) {
    switch (c.unicode()) {
    case 0x2029: // A line separator shows the break the paragraph separator means.
        return QChar(QChar::LineSeparator);
    case 0xFDD0:
    case 0xFDD1:
        return QChar(QChar::ReplacementCharacter);
    default:
        return QChar();
    }
}

// The document's characters, one per document position, with the originals of the stand-ins
// and '\n' for each block separator.
QString DocumentCharacters(const QTextDocument& document) {
    QString out;
    out.reserve(document.characterCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) {
            out += QLatin1Char('\n');
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QString text = fragment.text();
            const QVariant original = fragment.charFormat().property(kOriginalProperty);
            if (original.isValid()) {
                const QChar originalChar(static_cast<char16_t>(original.toUInt()));
                const QChar standIn = StandIn(originalChar);
                for (QChar& c : text) {
                    if (c == standIn) {
                        c = originalChar;
                    }
                }
            }
            out += text;
        }
    }
    return out;
}

std::string DocumentText(const QTextDocument& document) {
    QString characters = DocumentCharacters(document);
    characters.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToUtf8(characters);
}

} // namespace

std::string NormalizeLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    SetWordWrap(true);
    connect(this, &QPlainTextEdit::textChanged, this, &TMemo::DocumentChanged);
}

void TMemo::SetText(const std::string& text) {
    // The text as the box will hold it: CR LF breaks, invalid UTF-8 replaced.
    const QString wanted = FromUtf8(NormalizeLineBreaks(text));
    if (ToUtf8(wanted) == Current) {
        return;
    }

    // One document position per character: CR LF becomes the block break '\n'.
    QString plain;
    plain.reserve(wanted.size());
    std::vector<std::pair<int, QChar>> marked;
    for (const QChar c : wanted) {
        if (c == QLatin1Char('\r')) {
            continue;
        }
        const QChar standIn = StandIn(c);
        if (standIn.isNull()) {
            plain += c;
        } else {
            marked.emplace_back(static_cast<int>(plain.size()), c);
            plain += standIn;
        }
    }

    {
        struct SettingScope {
            bool& Flag;
            explicit SettingScope(bool& flag) : Flag(flag) { Flag = true; }
            ~SettingScope() { Flag = false; }
        } scope(Setting);
        setPlainText(plain);
        if (!marked.empty()) {
            // Marking is part of setting the text, not a step the user could undo.
            document()->setUndoRedoEnabled(false);
            QTextCursor cursor(document());
            for (const auto& [position, original] : marked) {
                QTextCharFormat format;
                format.setProperty(kOriginalProperty, static_cast<uint>(original.unicode()));
                cursor.setPosition(position);
                cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(format);
            }
            document()->setUndoRedoEnabled(true);
        }
        Current = DocumentText(*document());
    }
    emit Change();
}

void TMemo::SetReadOnly(bool readOnly) {
    setReadOnly(readOnly);
    if (readOnly) {
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
}

void TMemo::SetWordWrap(bool wrap) {
    setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    // A text box knows one kind of line break; Qt would insert U+2028 for Shift+Enter.
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent plainEnter(event->type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                             event->isAutoRepeat(), static_cast<ushort>(event->count()));
        QPlainTextEdit::keyPressEvent(&plainEnter);
        event->setAccepted(plainEnter.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QMimeData* TMemo::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    const QString characters = DocumentCharacters(*document());
    auto* data = new QMimeData;
    data->setText(
        characters.mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()));
    return data;
}

void TMemo::DocumentChanged() {
    if (Setting) {
        return;
    }
    std::string now = DocumentText(*document());
    if (now == Current) {
        return;
    }
    Current = std::move(now);
    // The user's edit came through Qt's key and mouse handling: nothing may unwind into it.
    CallHandler([this] { emit Change(); });
}
