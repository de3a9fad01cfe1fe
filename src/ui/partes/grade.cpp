/*
 * Helpers that set up and fill the windows' grids: header and selection settings, row colours, a
 * height that fits every row, a message over empty grids, and the mapping between rows and the
 * number kept in one column. PreenchimentoGrade freezes column widths for the span of a bulk fill
 * and puts the earlier resize modes back afterwards.
 */
#include "ui/partes/grade.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/partes/tela.h"

namespace tarvello {

void preparagrade(QTableWidget* grade, const QStringList& colunas) {
    grade->setColumnCount(static_cast<int>(colunas.size()));
    grade->setHorizontalHeaderLabels(colunas);
    grade->verticalHeader()->setVisible(false);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grade->horizontalHeader()->setStretchLastSection(true);
}

void esticacoluna(QTableWidget* grade, int coluna) {
    // The last section stops stretching so that it no longer takes the spare width itself.
    grade->horizontalHeader()->setStretchLastSection(false);
    grade->horizontalHeader()->setSectionResizeMode(coluna, QHeaderView::Stretch);
}

void pintalinhas(QTableWidget* grade) {
    for (int r = 0; r < grade->rowCount(); ++r)
        for (int c = 0; c < grade->columnCount(); ++c)
            if (QTableWidgetItem* it = grade->item(r, c)) it->setBackground(corlinha(r));
}

int alturatodaslinhas(const QTableWidget* grade) {
    // The frame is counted twice, top and bottom; a hidden header adds nothing.
    int altura = 2 * grade->frameWidth();
    if (!grade->horizontalHeader()->isHidden())
        altura += grade->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < grade->rowCount(); ++r) altura += grade->rowHeight(r);
    return altura;
}

void avisogradevazia(QTableWidget* grade, const QString& texto) {
    auto* aviso = new QLabel(texto, grade->viewport());
    aviso->setObjectName("gradevazia");
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setWordWrap(true);
    aviso->setStyleSheet("color: rgb(90, 90, 90)");
    // The layout on the viewport keeps the label centred over the whole visible area as the grid
    // is resized.
    auto* l = new QVBoxLayout(grade->viewport());
    l->addWidget(aviso);
    auto mostra = [grade, aviso] { aviso->setVisible(grade->rowCount() == 0); };
    QAbstractItemModel* modelo = grade->model();
    // The label is the context of these connections, so they end when it is destroyed; mostra then
    // runs once for the rows the grid already has.
    QObject::connect(modelo, &QAbstractItemModel::rowsInserted, aviso, mostra);
    QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, aviso, mostra);
    QObject::connect(modelo, &QAbstractItemModel::modelReset, aviso, mostra);
    mostra();
}

PreenchimentoGrade::PreenchimentoGrade(QTableWidget* grade) : grade_(grade) {
    QHeaderView* h = grade_->horizontalHeader();
    for (int c = 0; c < grade_->columnCount(); ++c) {
        // The current modes are saved in column order, then each column is frozen at its present
        // width.
        modos_.push_back(static_cast<int>(h->sectionResizeMode(c)));
        h->setSectionResizeMode(c, QHeaderView::Fixed);
    }
}

PreenchimentoGrade::~PreenchimentoGrade() {
    QHeaderView* h = grade_->horizontalHeader();
    // Only columns that existed at construction and still exist are restored, so columns added or
    // removed meanwhile never index past either list.
    for (int c = 0; c < static_cast<int>(modos_.size()) && c < grade_->columnCount(); ++c)
        h->setSectionResizeMode(
            c, static_cast<QHeaderView::ResizeMode>(modos_[static_cast<size_t>(c)]));
}

void destacalinha(QTableWidget* grade, int linha) {
    for (int c = 0; c < grade->columnCount(); ++c) {
        QTableWidgetItem* i = grade->item(linha, c);
        if (!i) continue;
        QFont f = i->font();
        f.setBold(true);
        i->setFont(f);
        i->setForeground(QColor(0, 0, 150));
    }
}

int indicedalinha(const QTableWidget* grade, int linha, int coluna) {
    const QTableWidgetItem* i =
        linha >= 0 && linha < grade->rowCount() ? grade->item(linha, coluna) : nullptr;
    if (!i) return -1;
    bool ok = false;
    // A cell whose text is not a whole number gives -1, the same value as a missing row or cell.
    const int n = i->text().toInt(&ok);
    return ok ? n : -1;
}

int linhadoindice(const QTableWidget* grade, int coluna, int indice) {
    if (indice < 0) return -1;  // -1 is no index, never a row
    // The first matching row wins when several carry the same index.
    for (int r = 0; r < grade->rowCount(); ++r)
        if (indicedalinha(grade, r, coluna) == indice) return r;
    return -1;
}

}  // namespace tarvello
