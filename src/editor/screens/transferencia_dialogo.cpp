/*
 * Offers every club from clubeslistados except the player's own as a destination and performs the
 * move. Selecting a row calls atualiza, which enables "Transferir" only when podereceber accepts
 * the pair of clubs. A double-click or the button runs transfere, which checks again, calls
 * transferejogador and accepts only when that returns an empty string. The hidden column 0 keeps
 * each row's club index for destino.
 */
#include "editor/screens/transferencia_dialogo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/screens/campos_editor.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"
#include "ui/partes/grade.h"

namespace tarvello {

// b_ is a reference, so the BaseEditor must outlive the dialog; the move is written through it.
DialogoTransferencia::DialogoTransferencia(BaseEditor& b, int clube, int slot, QWidget* parent)
    : QDialog(parent), b_(b), clube_(clube), slot_(slot) {
    setObjectName("TForm79");
    setWindowTitle("Transferir Jogador");
    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(
        qs(jogadordoslot(b, RefElenco{false, clube}, slot).nome) + " para o clube:", this);
    titulo->setObjectName("jogador");
    v->addWidget(titulo);
    grade_ = new QTableWidget(this);
    grade_->setObjectName("clubes");
    grade_->setColumnCount(4);
    grade_->setHorizontalHeaderLabels({"id", "Clube", "", "País"});
    // Column 0 carries the club index as text, so destino does not depend on the row's position.
    grade_->setColumnHidden(0, true);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->verticalHeader()->setVisible(false);
    grade_->verticalHeader()->setDefaultSectionSize(22);
    grade_->setIconSize(QSize(24, 16));
    grade_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grade_->setColumnWidth(2, 36);
    grade_->setColumnWidth(3, 150);
    int linha = 0;
    for (int c : clubeslistados(b)) {
        // The own club is skipped while rows use their own counter: with clubs 0, 1, 2 and `clube`
        // 1, rows 0 and 1 hold ids 0 and 2.
        if (c == clube) continue;
        const TCabecalhoClube& h = b.clubes[static_cast<size_t>(c)].dados.cabecalho;
        grade_->insertRow(linha);
        grade_->setItem(linha, 0, new QTableWidgetItem(QString::number(c)));
        grade_->setItem(linha, 1, new QTableWidgetItem(qs(h.nome.utf8())));
        auto* bandeira = new QTableWidgetItem;
        bandeira->setIcon(iconebandeira(h.pais));
        grade_->setItem(linha, 2, bandeira);
        grade_->setItem(linha, 3, new QTableWidgetItem(qs(std::string(nomepais(h.pais)))));
        // Each of the four cells gets the background corlinha gives for the row number.
        for (int col = 0; col < 4; ++col) grade_->item(linha, col)->setBackground(corlinha(linha));
        ++linha;
    }
    v->addWidget(grade_);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    transferir_ = new QPushButton("Transferir", this);
    transferir_->setObjectName("transferir");
    transferir_->setEnabled(false);
    transferir_->setDefault(true);
    auto* cancelar = new QPushButton("Cancelar", this);
    cancelar->setObjectName("cancelar");
    // Only "Transferir" is the default, so Enter confirms the transfer rather than cancelling.
    cancelar->setAutoDefault(false);
    botoes->addWidget(transferir_);
    botoes->addWidget(cancelar);
    v->addLayout(botoes);
    connect(grade_, &QTableWidget::itemSelectionChanged, this, &DialogoTransferencia::atualiza);
    connect(grade_, &QTableWidget::cellDoubleClicked, this, &DialogoTransferencia::transfere);
    connect(transferir_, &QPushButton::clicked, this, &DialogoTransferencia::transfere);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 480);
    centraliza(this);
}

int DialogoTransferencia::destino() const {
    const int linha = grade_->currentRow();
    // A current row can remain after the selection is cleared, so an empty selection counts as no
    // destination (-1).
    if (grade_->selectedItems().isEmpty()) return -1;
    return indicedalinha(grade_, linha, 0);
}

void DialogoTransferencia::atualiza() {
    transferir_->setEnabled(podereceber(b_, clube_, destino()));
}

void DialogoTransferencia::transfere() {
    const int para = destino();
    // Checked again because a double-click reaches here even while the button is disabled.
    if (!podereceber(b_, clube_, para)) return;
    if (auto erro = transferejogador(b_, slot_, clube_, para); !erro.empty()) {
        // On failure the message is shown and the dialog stays open with the same selection.
        mostramensagem(this, qs(erro), Icone::Aviso);
        return;
    }
    accept();
}

}  // namespace tarvello
