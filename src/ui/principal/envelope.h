#pragma once
// The inbox's envelope beside "Notícias" on the main screen, and the labels that open the inbox
// when clicked (the envelope itself and the unread-count line).
#include <QLabel>
#include <QPixmap>

namespace tarvello {

// A closed letter drawn by the game itself: a pale sheet with its flap and a red seal.
QPixmap desenhaenvelope(int largura = 32, int altura = 22);

// A label that answers a left click, as a button would.
class RotuloClicavel : public QLabel {
    Q_OBJECT
public:
    explicit RotuloClicavel(QWidget* pai = nullptr);

signals:
    void clicado();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// The envelope: its picture, the hint "Abrir caixa de emails (F7)" and a hand cursor.
RotuloClicavel* criaenvelope(QWidget* pai);

}  // namespace tarvello
