/*
 * Draws the inbox envelope and provides the label that shows it and reacts to clicks.
 * desenhaenvelope paints a pale sheet, a flap whose tip sits below the middle, two lower folds and
 * a red seal on the flap's tip, all scaled to the requested size. criaenvelope puts that picture
 * on a RotuloClicavel, which emits clicado on a left press and hands every other button to QLabel.
 */
#include "ui/principal/envelope.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tarvello {

QPixmap desenhaenvelope(int largura, int altura) {
    QPixmap p(largura, altura);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Inset by one pixel so the 1.2-wide pen is not clipped at the pixmap's edges.
    const QRectF folha(1, 1, largura - 2, altura - 2);
    g.setPen(QPen(QColor(90, 80, 60), 1.2));
    g.setBrush(QColor(250, 244, 220));
    g.drawRect(folha);
    // The flap: two folds meeting a little below the middle.
    const QPointF meio(folha.center().x(), folha.top() + folha.height() * 0.6);
    QPainterPath aba;
    aba.moveTo(folha.topLeft());
    aba.lineTo(meio);
    aba.lineTo(folha.topRight());
    g.setBrush(QColor(236, 226, 190));
    g.drawPath(aba);
    g.drawLine(folha.bottomLeft(),
               QPointF(folha.left() + folha.width() * 0.38, folha.top() + folha.height() * 0.5));
    g.drawLine(folha.bottomRight(),
               QPointF(folha.right() - folha.width() * 0.38, folha.top() + folha.height() * 0.5));
    // The seal scales with the height: at the default 22 pixels its radius is about 3.5.
    const double raio = altura * 0.16;
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(180, 30, 30));
    g.drawEllipse(meio, raio, raio);
    return p;
}

RotuloClicavel::RotuloClicavel(QWidget* pai) : QLabel(pai) {}

void RotuloClicavel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        emit clicado();
        // Accepting the event keeps the press from also reaching the parent widget.
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

RotuloClicavel* criaenvelope(QWidget* pai) {
    auto* r = new RotuloClicavel(pai);
    r->setObjectName("envelope");
    r->setPixmap(desenhaenvelope());
    r->setToolTip("Abrir caixa de emails (F7)");
    r->setCursor(Qt::PointingHandCursor);
    return r;
}

}  // namespace tarvello
