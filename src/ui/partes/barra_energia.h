#pragma once
// The energy column of a squad grid: a bar drawn inside its own cell. A bar drawn by the cell
// itself is clipped to the cell and follows the grid when it scrolls or resizes, which widgets
// placed over the cells did not (they spilled over the next columns while a dialog was open).
#include <QStyledItemDelegate>

namespace tarvello {

class DelegadoEnergia : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The bar shows the cell's Qt::UserRole value, 0..100.
    void paint(QPainter* p, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override;
};

}  // namespace tarvello
