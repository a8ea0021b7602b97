#include "Memo.h"

#include "Platform.h"

#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QStringDecoder>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// A QTextDocument cannot hold every character as text: inserting U+2029 (paragraph separator)
// or the two frame markers U+FDD0 and U+FDD1 starts a new block instead. Such a character is
// stored as a stand-in that looks right, marked with a character format property naming the
// original; reading the document gives the original back. A character typed next to a marked
// one inherits the mark, which is harmless: only the stand-in itself is ever replaced.
//
// A line break is a block separator, or, in a book-sized text, a U+2028 line separator without
// a mark: filling the document costs Qt about the same for each block as for a whole line of
// text, so a book set by SetText gets a block for every kLinesPerBlock lines, which it lays out
// like a wrapped paragraph. A U+2028 of the text itself is therefore marked as what it is.

namespace {

constexpr int kOriginalProperty = QTextFormat::UserProperty + 1;

// Texts from this size on are set with kLinesPerBlock lines to a block; smaller ones keep one
// line to a block, as Qt's own text boxes do.
constexpr std::size_t kGroupFrom = std::size_t(64) << 10;
constexpr std::size_t kLinesPerBlock = 32;

// The stand-in shown for a character the document cannot hold as itself, or a null QChar for
// one it can.
QChar StandIn(QChar c) {
    switch (c.unicode()) {
    case 0x2029: // A line separator shows the break the paragraph separator means.
    case 0x2028: // Itself, marked, which an unmarked one is not: a line break.
        return QChar(QChar::LineSeparator);
    case 0xFDD0:
    case 0xFDD1:
        return QChar(QChar::ReplacementCharacter);
    default:
        return QChar();
    }
}

// The document's characters from position from up to to, one per document position, with the
// originals of the stand-ins, '\n' for each block separator and '\r' for each line break
// inside a block (the document holds no CR of its own: Qt makes a CR a block separator).
QString DocumentCharacters(const QTextDocument& document, int from, int to) {
    QString out;
    out.reserve(to - from);
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int begin = std::max(from, fragment.position());
            const int end = std::min(to, fragment.position() + fragment.length());
            if (begin >= end) {
                continue;
            }
            QString text = fragment.text().mid(begin - fragment.position(), end - begin);
            const QVariant original = fragment.charFormat().property(kOriginalProperty);
            const QChar originalChar = original.isValid()
                                           ? QChar(static_cast<char16_t>(original.toUInt()))
                                           : QChar();
            const QChar standIn = original.isValid() ? StandIn(originalChar) : QChar();
            for (QChar& c : text) {
                if (!standIn.isNull() && c == standIn) {
                    c = originalChar;
                } else if (c == QChar(QChar::LineSeparator)) {
                    c = QLatin1Char('\r');
                }
            }
            out += text;
        }
        const int separator = block.position() + block.length() - 1;
        if (block.next().isValid() && from <= separator && separator < to) {
            out += QLatin1Char('\n');
        }
    }
    return out;
}

QString DocumentCharacters(const QTextDocument& document) {
    return DocumentCharacters(document, 0, document.characterCount() - 1);
}

// characters with every line break (block separators and breaks inside blocks) as CR LF, in
// UTF-8.
std::string CrLfText(QString characters) {
    characters.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    characters.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToUtf8(characters);
}

// The bytes of characters as CrLfText gives them, and those of each of its blocks (the pieces
// between its block separators '\n') on their own.
std::string CrLfBlocks(const QString& characters, std::vector<std::size_t>& blockBytes) {
    std::string text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = characters.indexOf(QLatin1Char('\n'), from);
        const std::string piece =
            CrLfText(characters.mid(from, at < 0 ? characters.size() - from : at - from));
        blockBytes.push_back(piece.size());
        text += piece;
        if (at < 0) {
            return text;
        }
        text += "\r\n";
        from = at + 1;
    }
}

// Walks units UTF-16 units (document positions) through text, valid UTF-8 with CR LF breaks,
// from the byte at in block block, which starts at blockStart; blockBytes gives the length of
// every block without the CR LF that ends it. A CR LF pair is one position, a character outside
// the BMP two. Where crossing is allowed, the walk goes on past the end of a block into the
// next, moving block and blockStart along. Gives the byte reached, or npos when the walk would
// leave the block (or the text) or end inside a character.
std::size_t WalkPositions(const std::string& text, const std::vector<std::size_t>& blockBytes,
                          std::size_t at, int units, bool crossing, std::size_t& block,
                          std::size_t& blockStart) {
    while (units > 0) {
        const std::size_t blockEnd = blockStart + blockBytes[block];
        if (at == blockEnd) {
            if (!crossing || block + 1 >= blockBytes.size()) {
                return std::string::npos;
            }
            at += 2;
            ++block;
            blockStart = at;
            units -= 1;
            continue;
        }
        if (at > blockEnd || at >= text.size()) {
            return std::string::npos;
        }
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead == '\r') {
            at += 2;
            units -= 1;
        } else if (lead < 0x80) {
            at += 1;
            units -= 1;
        } else if (lead < 0xE0) {
            at += 2;
            units -= 1;
        } else if (lead < 0xF0) {
            at += 3;
            units -= 1;
        } else {
            at += 4;
            units -= 2;
        }
    }
    return units == 0 && at <= blockStart + blockBytes[block] ? at : std::string::npos;
}

constexpr std::size_t kTrimAfter = std::size_t(1) << 20;

// Whether every line break of text is a CR LF pair already, as NormalizeLineBreaks makes them:
// then the text needs no copy.
bool HasOnlyCrLf(const std::string& text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    std::size_t pairs = 0;
    for (const char* at = begin; at < end; ++at) {
        at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (at == nullptr) {
            break;
        }
        if (at == begin || at[-1] != '\r') {
            return false;
        }
        ++pairs;
    }
    return static_cast<std::size_t>(std::count(begin, end, '\r')) == pairs;
}

} // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    SetWordWrap(true);
    connect(document(), &QTextDocument::contentsChange, this, &TMemo::ContentsChange);
    connect(this, &QPlainTextEdit::textChanged, this, &TMemo::DocumentChanged);
    ReadDocument();
}

void TMemo::SetText(std::string text) {
    if (!HasOnlyCrLf(text)) {
        text = NormalizeLineBreaks(text);
    }
    if (text == FText) {
        return;
    }

    // One document position per character: CR LF becomes the block break '\n'. Bytes that are
    // no valid UTF-8 show as replacement characters; FText keeps them as they are.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString plain = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    const bool keptBytes = decoder.hasError();
    plain.remove(QLatin1Char('\r'));
    const std::size_t linesPerBlock = text.size() >= kGroupFrom ? kLinesPerBlock : 1;
    std::vector<std::pair<int, QChar>> marked;
    std::size_t lines = 0;
    QChar* characters = plain.data();
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = characters[i];
        if (c == QLatin1Char('\n')) {
            if (++lines % linesPerBlock != 0) {
                characters[i] = QChar(QChar::LineSeparator);
            }
            continue;
        }
        const QChar standIn = StandIn(c);
        if (!standIn.isNull()) {
            marked.emplace_back(static_cast<int>(i), c);
            characters[i] = standIn;
        }
    }

    {
        struct SettingScope {
            bool& Flag;
            explicit SettingScope(bool& flag) : Flag(flag) { Flag = true; }
            ~SettingScope() { Flag = false; }
        } scope(FSetting);
        ShowDocument(plain, marked);
    }
    plain = QString();
    FText = std::move(text);
    FKeptBytes = keptBytes;
    CountBlocks(linesPerBlock);
    // Setting a book-sized text goes through a few whole-text copies. glibc keeps freed blocks
    // of that size in the heap rather than returning them, so without this the program would
    // go on holding several times the text's size after the copies are gone.
#if defined(__GLIBC__)
    if (FText.size() >= kTrimAfter) {
        malloc_trim(0);
    }
#endif
    emit Change();
}

void TMemo::ShowDocument(const QString& plain, const std::vector<std::pair<int, QChar>>& marked) {
    // A document of its own, filled before the box shows it and with undo off, is the cheapest
    // way Qt has to take a book: setPlainText fills the shown document, with the box following
    // every step, and then formats the whole text once more.
    QTextDocument* const old = document();
    auto fresh = std::make_unique<QTextDocument>();
    fresh->setDocumentLayout(new QPlainTextDocumentLayout(fresh.get()));
    fresh->setDefaultFont(old->defaultFont());
    fresh->setDocumentMargin(old->documentMargin());
    fresh->setUndoRedoEnabled(false);
    QTextCursor cursor(fresh.get());
    cursor.insertText(plain);
    for (const auto& [position, original] : marked) {
        QTextCharFormat format;
        format.setProperty(kOriginalProperty, static_cast<uint>(original.unicode()));
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    fresh->setUndoRedoEnabled(true);

    // The box's first document belongs to Qt's text control, which deletes it on the switch;
    // those set here belong to the box.
    const QPointer<QTextDocument> previous(old);
    disconnect(old, nullptr, this, nullptr);
    fresh->setParent(this);
    setDocument(fresh.get());
    connect(fresh.release(), &QTextDocument::contentsChange, this, &TMemo::ContentsChange);
    delete previous.data();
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
    QString selected =
        characters.mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    selected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    data->setText(selected);
    return data;
}

void TMemo::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || source == nullptr || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    // The characters beside a marked one must not take its mark over.
    QTextCharFormat plainFormat = cursor.charFormat();
    plainFormat.clearProperty(kOriginalProperty);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QString run;
    for (const QChar c : source->text()) {
        const QChar standIn = StandIn(c);
        if (standIn.isNull()) {
            run += c;
            continue;
        }
        cursor.insertText(run, plainFormat);
        run.clear();
        QTextCharFormat format = plainFormat;
        format.setProperty(kOriginalProperty, static_cast<uint>(c.unicode()));
        cursor.insertText(QString(standIn), format);
    }
    cursor.insertText(run, plainFormat);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TMemo::ReadDocument() {
    FBlockBytes.clear();
    FText = CrLfBlocks(DocumentCharacters(*document()), FBlockBytes);
    FKeptBytes = false;
}

void TMemo::CountBlocks(std::size_t linesPerBlock) {
    FBlockBytes.clear();
    std::size_t blockStart = 0;
    std::size_t lines = 0;
    for (std::size_t at = FText.find('\r'); at != std::string::npos;
         at = FText.find('\r', at + 2)) {
        if (++lines % linesPerBlock == 0) {
            FBlockBytes.push_back(at - blockStart);
            blockStart = at + 2;
        }
    }
    FBlockBytes.push_back(FText.size() - blockStart);
}

bool TMemo::ApplyEdit(int position, int removed, int added) {
    if (FKeptBytes) {
        return false;
    }
    // Qt may count the document's closing block separator, which is no character of the text,
    // on both sides of an edit that reaches the end of the document.
    const int length = document()->characterCount() - 1;
    if (position + added > length) {
        const int excess = position + added - length;
        added -= excess;
        removed -= excess;
    }
    if (position < 0 || removed < 0 || added < 0) {
        return false;
    }

    // The text before position is untouched, so its block starts where it did.
    const QTextBlock block = document()->findBlock(position);
    const auto first = static_cast<std::size_t>(block.blockNumber());
    if (!block.isValid() || first >= FBlockBytes.size()) {
        return false;
    }
    std::size_t blockStart = 0;
    for (std::size_t i = 0; i < first; ++i) {
        blockStart += FBlockBytes[i] + 2;
    }
    std::size_t last = first;
    std::size_t lastStart = blockStart;
    const std::size_t start = WalkPositions(FText, FBlockBytes, blockStart,
                                            position - block.position(), false, last, lastStart);
    if (start == std::string::npos) {
        return false;
    }
    const std::size_t end =
        WalkPositions(FText, FBlockBytes, start, removed, true, last, lastStart);
    if (end == std::string::npos) {
        return false;
    }

    // The new blocks from first on: the head of the first old one, the inserted blocks, the
    // tail of the last old one.
    std::vector<std::size_t> lines;
    const std::string inserted =
        CrLfBlocks(DocumentCharacters(*document(), position, position + added), lines);
    if (FText.compare(start, end - start, inserted) == 0) {
        return true;
    }
    lines.front() += start - blockStart;
    lines.back() += lastStart + FBlockBytes[last] - end;
    if (FBlockBytes.size() - (last - first + 1) + lines.size() !=
        static_cast<std::size_t>(document()->blockCount())) {
        return false;
    }

    FText.replace(start, end - start, inserted);
    FBlockBytes.erase(FBlockBytes.begin() + static_cast<std::ptrdiff_t>(first),
                      FBlockBytes.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    FBlockBytes.insert(FBlockBytes.begin() + static_cast<std::ptrdiff_t>(first), lines.begin(),
                       lines.end());
    FChanged = true;
    return true;
}

void TMemo::ContentsChange(int position, int removed, int added) {
    if (FSetting) {
        return;
    }
    if (!ApplyEdit(position, removed, added)) {
        const std::string before = std::move(FText);
        ReadDocument();
        FChanged = FChanged || FText != before;
    }
}

void TMemo::DocumentChanged() {
    if (FSetting || !FChanged) {
        return;
    }
    FChanged = false;
    // The user's edit came through Qt's key and mouse handling: nothing may unwind into it.
    CallHandler([this] { emit Change(); });
}
