/*
 * Paints an item's normal background with its text removed, then draws a 0..100 progress bar over
 * it with the number centred.
 */
#include "ui/partes/barra_energia.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <algorithm>

namespace tarvello {

void DelegadoEnergia::paint(QPainter* p, const QStyleOptionViewItem& opcao,
                            const QModelIndex& indice) const {
    QStyleOptionViewItem fundo = opcao;
    initStyleOption(&fundo, indice);
    // The cell's own text is dropped so it does not show under the bar.
    fundo.text.clear();
    const QWidget* w = opcao.widget;
    QStyle* estilo = w ? w->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &fundo, p, w);

    QStyleOptionProgressBar barra;
    barra.initFrom(w);
    barra.rect = opcao.rect.adjusted(2, 2, -2, -2);
    barra.minimum = 0;
    barra.maximum = 100;
    barra.progress = std::clamp(indice.data(Qt::UserRole).toInt(), 0, 100);
    barra.text = QString::number(barra.progress);
    barra.textVisible = true;
    barra.textAlignment = Qt::AlignCenter;
    barra.state |= QStyle::State_Horizontal;
    // Clipping to the cell keeps a style's bar from drawing past it; save and restore undo the
    // clip before the next cell.
    p->save();
    p->setClipRect(opcao.rect);
    estilo->drawControl(QStyle::CE_ProgressBar, &barra, p, w);
    p->restore();
}

}  // namespace tarvello
