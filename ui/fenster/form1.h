// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: the four pictures with their markers, the note column, the chord bar and the command
// buttons, all in one fixed content frame inside a scroll area; the TLehrtafel builds and places them there.
// The window turns clicks, typed keys and the drag of the root label into the note model's operations and
// repaints exactly what they report as changed.

#include "lehrtafel.h"
#include "operationen.h"
#include "zoomfenster.h"

#include <QRect>
#include <QRegion>
#include <optional>

namespace konzertina {

class TAnsage;
class TInstrumentFokus;
class TInhalt;
class TKuerzelTasten;

class TForm1 final : public TZoomFenster, private Neuzeichnen {
    Q_OBJECT

public:
    // `geometrie`: where the window opens, if known before it is shown; `anordnung`: when it places its
    // controls.
    explicit TForm1(const std::optional<QRect>& geometrie = std::nullopt,
                    Anordnung anordnung = Anordnung::sofort, QWidget* parent = nullptr);

    // The note model's state, for checks that compare it with what the widgets show.
    const Zustand& zustand() const { return zustand_; }

Q_SIGNALS:
    // "Hilfe &?" was pressed: the guide should come to the front.
    void hilfeGewuenscht();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Places every control as the view maps its content-frame rectangle, zooming fonts, bevels and the
    // close glyph with it.
    void ansichtAnwenden(const Ansicht& ansicht) override;

private:
    // Building the window; the teaching display's controls come from tafel_, and the window wires them up.
    void fensterEinrichten();
    void tafelVerbinden();
    void tastaturWegeAnlegen();
    void bilderLaden();

    // Event handlers. The note keys of both octaves share one handler per note.
    void C1_ButtonClick() { tonKlick(TTon::C); }
    void D1_ButtonClick() { tonKlick(TTon::D); }
    void E1_ButtonClick() { tonKlick(TTon::E); }
    void F1_ButtonClick() { tonKlick(TTon::F); }
    void Fis1_ButtonClick() { tonKlick(TTon::Fis); }
    void G1_ButtonClick() { tonKlick(TTon::G); }
    void A_ButtonClick() { tonKlick(TTon::A); }
    void H1_ButtonClick() { tonKlick(TTon::H); }
    void tonKlick(TTon ton);
    void FormKeyPress(const QString& text);
    // Every end of a drag of the root label: the root it was dropped on, if any.
    void GrundTonLabelEndDrag(std::optional<TGrundton> ablage);
    // Ctrl+Up and Ctrl+Down: the bar one semitone up or down, to every root, also those without a letter.
    void balkenSchritt(TSchritt schritt);
    // A screen reader's action on a row of the low octave: its root set, as a drop there does.
    void zeileAlsGrundton(int zeile);
    // Space on a focused marker of the instrument: its note said.
    void quizAntworten(int index);
    void ResetButtonClick();
    void HilfeButtonClick();

    // The root that the drop target under a global position sets: the drag's one hit test.
    std::optional<TGrundton> grundtonZiel(QPoint global) const;

    // What the note model changed: applied to the widgets, and their areas kept for the repaint.
    void markerNeuZeichnen(int index, bool sehen) override;
    void bildNeuZeichnen(TBild bild, const Markermenge& ausgeschaltet) override;
    void balkenNeuZeichnen(int oben) override;
    void markerSchriftWaehlen();

    // Runs an operation of the note model and repaints all it reported as changed in one go before it
    // returns: the markers of a note appear in the same frame, and the window system gets one update
    // instead of one for each marker. A screen reader that listens then hears what changed, or `ansage`
    // where it is given.
    template <class Operation>
    void ausfuehren(Operation operation, const QString& ansage = {});
    // The announcement of the keys whose note changed since `vorher`.
    void tastenMelden(const Zustand& vorher);

    Zustand zustand_;
    TInhalt* inhalt_ = nullptr;
    TLehrtafel tafel_;
    TAnsage* ansage_ = nullptr;
    TInstrumentFokus* instrument_ = nullptr;
    // The mnemonics of the window's buttons; what they leave comes to keyPressEvent.
    TKuerzelTasten* kuerzel_;
    bool markerSchriftGewaehlt_ = false;
    QRegion ausstehend_; // what the running operation changed, in the content frame
};

} // namespace konzertina
