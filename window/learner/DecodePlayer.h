// DecodePlayer: the tree window's mode "Dekódovanie po krokoch", which replays the decoding of
// the current coding's bit string, one bit or one code a step, forward and back.
//
// Each step reads one bit and moves along the tree from the root: the path read so far is lit,
// with the edge just taken at its end; when a code is complete its byte joins the decoded text
// below and the walk returns to the root. The decoding follows HuffmanDecode's rules for any
// table (TDecodeSteps, DecodeSteps.h), so a table read from a file whose codes are not
// prefix-free decodes as opening the file decoded it; a sentence says which code wins then.
// The bit string stands in a TBitStrip, where a click on a bit jumps to it; the bits that
// complete no code are marked as dropped once the decoding reaches them. A decoded text that
// is not valid UTF-8 is shown byte by byte, never altered. The padding of the encoded file's last
// byte closes the row, and a sentence under it says why it is not decoded.
//
// The tree is the tree window's own drawing, node for node (the same layout and labels). The
// controls, their texts and their bindings are in DecodePlayer.ui; the buttons, the speed and
// the keys are a TStepTimeline (StepTimeline.h), as in the build player.
//
// A practice exercise's table and bit string can be played instead of the coding's (PlayGiven);
// the tree is then drawn from that table, and the next change of the coding brings back its own.
#pragma once

#include "CodeTree.h"
#include "CurrentCoding.h"
#include "DecodeSteps.h"
#include "Handouts.h"
#include "HuffUnit.h"
#include "StepTimeline.h"
#include "TreeDrawing.h"
#include "TreeScene.h"
#include "ui_DecodePlayer.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A table and bit string to play that are not the coding's. Padding closes the row as the
// padding of an encoded file's last byte does.
struct TGivenDecoding {
    std::string Bits;
    HuffUnit::TAString Codes;
    HuffUnit::TFrequencies Counts{};
    std::string Padding;
};

class TDecodePlayer : public QWidget, public Ui::TDecodePlayer {
    Q_OBJECT
public:
    // How many of the last decoded bytes the text box shows.
    static constexpr std::size_t kShownText = 4000;

    // Walks coding's bits on the tree drawing gives. The player starts over whenever the coding
    // changes; it walks the bits only when it is shown, so a coding never waits for it.
    TDecodePlayer(const TCurrentCoding& coding, TTreeDrawingSource drawing,
                  QWidget* parent = nullptr);

    // The number of bits read, 0 to BitCount().
    std::size_t Position() const { return FTimeline->Position(); }
    std::size_t BitCount() const { return FSteps ? FSteps->BitCount() : 0; }
    bool Playing() const { return FTimeline->Playing(); }
    // The walk, once built; nullptr before.
    const HuffUnit::TDecodeSteps* Steps() const { return FSteps.get(); }
    const TTreeScene& Scene() const { return FScene; }
    // Jumps to read bits, as a click on the bit before does.
    void ShowPosition(std::size_t read);
    // Plays given from its first bit, now or when the player is next shown.
    void PlayGiven(TGivenDecoding given);
    bool PlaysGiven() const { return FGiven.has_value(); }
    // The decoding on paper, one code a frame (of the first kHandoutCodes): the tree with the
    // code's path lit, the counter, the step's sentence and the text decoded so far; the
    // remainder, if any, closes it. Empty with nothing to decode.
    static constexpr std::size_t kHandoutCodes = 40;
    THandout Handout();

    // The decoded bytes as the text box shows them: valid UTF-8 characters as they are, line
    // breaks as breaks, every other byte by its name in brackets ([0xC3], [CR]).
    static QString ShownText(const std::string& bytes);

public slots:
    void StripBityClick(qulonglong bit);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CodingChange();
    void Rebuild();
    bool ByCode() const;
    // The bits past the bit string in the last data byte of the coding's encoded file: of the
    // file opened, as it holds them, or of the file "Ulož zakódovaný text" writes, all clear.
    std::string PaddingBits() const;
    QString StepSentence(const HuffUnit::TDecodeState& state) const;
    // Draws the walk once read bits are read.
    void ShowStep(std::size_t read);

    const TCurrentCoding& FCoding;
    TTreeDrawingSource FDrawing;
    HuffUnit::TCodeTree FTree;
    bool FStale = true;
    std::optional<TGivenDecoding> FGiven;

    std::unique_ptr<HuffUnit::TDecodeSteps> FSteps;
    TTreeScene FScene;
    TStepTimeline* FTimeline = nullptr;
};
