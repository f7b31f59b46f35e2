#include "Unit2.h"

#include "anleitung.h"
#include "kuerzel.h"
#include "schriften.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace konzertina {

namespace {

using namespace Qt::StringLiterals;

const QColor kastanienbraun(0x80, 0x00, 0x00);
constexpr QRect memoPlatz{24, 8, 593, 525};
constexpr QRect zurueckPlatz{664, 480, 75, 25};
// The frame ends a text box's margin beyond the controls.
constexpr int rand = 8;

bool istSchlicht(const QKeyEvent& k) {
    return !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

TForm2::TForm2(QWidget* parent) : QScrollArea(parent) {
    setObjectName(u"Form2"_s);
    setWindowTitle(u"Gebrauchsanleitung"_s);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kastanienbraun);
    setPalette(palette);
    setBackgroundRole(QPalette::Window);
    viewport()->setBackgroundRole(QPalette::Window);

    auto* inhalt = new QWidget;
    inhalt->setFont(fensterSchrift());
    const QRect alles = memoPlatz.united(zurueckPlatz);
    inhalt->setFixedSize(alles.x() + alles.width() + rand, alles.y() + alles.height() + rand);

    // First in the tab order, so the text has the focus when the window opens.
    Memo1 = new QPlainTextEdit(inhalt);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setGeometry(memoPlatz);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setPlainText(gebrauchsanleitung());

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), u"&zurück"_s, inhalt);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    BitBtn1->setGeometry(zurueckPlatz);
    BitBtn1->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    setWidget(inhalt);
    Memo1->setFocus();
}

// show() leaves a minimised window minimised, and the window system does not raise or activate a window
// that is not on the screen; without the minimised flag the window comes back with the rest of its state,
// the same size, and so the text scrolled where it was.
void TForm2::nachVorn() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// "&zurück" also answers a plain "z" while it has the focus, like the buttons of the main window.
bool TForm2::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == BitBtn1 && event->type() == QEvent::KeyPress) {
        const auto& k = static_cast<const QKeyEvent&>(*event);
        if (istSchlicht(k) && trifftKuerzel(k.text(), BitBtn1->text())) {
            BitBtn1->click();
            return true;
        }
    }
    return QScrollArea::eventFilter(objekt, event);
}

} // namespace konzertina
