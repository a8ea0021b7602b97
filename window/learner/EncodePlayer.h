// EncodePlayer: the tree window's mode "Kódovanie po krokoch", which replays the coding of the
// current coding's text, one symbol a step, forward and back: the symbol's leaf is lit with
// its path from the root, and its code is appended to the growing bit string.
//
// The text and where each symbol's code stands in the bit string are the decoding's
// (TDecodeSteps, DecodeSteps.h): the coding holds the table and the bits, and decoding them
// gives the text back byte for byte, so a book is never copied to be replayed. The player keeps
// the bit offset of the position it shows and moves it a code at a time, so a step costs the
// same at the end of a book as at its start.
//
// The tree is the tree window's own drawing, node for node. The controls, their texts and their
// bindings are in EncodePlayer.ui; the buttons, the speed and the keys are a TStepTimeline
// (StepTimeline.h), as in the other players.
#pragma once

#include "CodeTree.h"
#include "CurrentCoding.h"
#include "DecodeSteps.h"
#include "StepTimeline.h"
#include "TreeDrawing.h"
#include "TreeScene.h"
#include "ui_EncodePlayer.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <memory>

class TEncodePlayer : public QWidget, public Ui::TEncodePlayer {
    Q_OBJECT
public:
    // How many of the last bits of the growing bit string the box shows.
    static constexpr std::size_t kShownBits = 4000;

    // Replays the coding of coding's text on the tree drawing gives; starts over whenever the
    // coding changes, and walks its bits only when it is shown.
    TEncodePlayer(const TCurrentCoding& coding, TTreeDrawingSource drawing,
                  QWidget* parent = nullptr);

    // The number of symbols coded, 0 to SymbolCount().
    std::size_t Position() const { return FTimeline->Position(); }
    std::size_t SymbolCount() const { return FSteps ? FSteps->Text().size() : 0; }
    // The bits of the symbols coded so far.
    std::size_t BitsWritten() const { return FOffset; }
    bool Playing() const { return FTimeline->Playing(); }
    const TTreeScene& Scene() const { return FScene; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CodingChange();
    void Rebuild();
    // Moves the bit offset to the end of the coded symbols' codes.
    void MoveTo(std::size_t coded);
    void ShowStep(std::size_t coded);

    const TCurrentCoding& FCoding;
    TTreeDrawingSource FDrawing;
    bool FStale = true;
    std::unique_ptr<HuffUnit::TDecodeSteps> FSteps;
    std::array<int, 256> FLeafOf{};
    // The position shown and the end of its codes in the bit string.
    std::size_t FCoded = 0;
    std::size_t FOffset = 0;
    TTreeScene FScene;
    TStepTimeline* FTimeline = nullptr;
};
