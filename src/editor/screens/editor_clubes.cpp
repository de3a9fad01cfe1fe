/*
 * Keeps TelaEditor's club grid and club panel in step with base_->clubes: each grid row stores its
 * club index in the hidden id column, and every lookup between row and club goes through that
 * column, so sorting may reorder rows freely. Grid rebuilds run under a QSignalBlocker so the
 * currentCellChanged handler does not reload the panel for half-built rows; selecionaclube then
 * selects and shows a club explicitly. The add, edit, delete, crest, transfer and save actions
 * hand the change to the base functions, then refresh only the affected rows and the panel.
 * Several of them return early while the national view is active.
 */
#include "editor/screens/editor_tela.h"

// The editor's club view: the club list, the club's panel and what is done to a club.

#include <QApplication>
#include <QDragEnterEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "database/bandeiras.h"
#include "database/escudos.h"
#include "editor/clubes.h"
#include "editor/screens/campos_editor.h"
#include "editor/screens/editor_colunas.h"
#include "editor/screens/clube_dialogo.h"
#include "editor/screens/escudo_dialogo.h"
#include "editor/screens/jogador_dialogo.h"
#include "editor/screens/selecao_dialogo.h"
#include "editor/screens/transferencia_dialogo.h"
#include "editor/selecoes.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"
#include "ui/partes/grade.h"

namespace tarvello {

using namespace gradeseditor;

void TelaEditor::linhaclube(int linha, int clube) {
    const TCabecalhoClube& h = base_->clubes[static_cast<size_t>(clube)].dados.cabecalho;
    clubes_->setItem(linha, kCId, celula(QString::number(clube)));
    auto* nome = celula(qs(h.nome.utf8()));
    // A club whose header is not flagged valido gets its name in red.
    nome->setForeground(h.valido ? QColor(Qt::black) : QColor(255, 0, 0));
    clubes_->setItem(linha, kCClube, nome);
    clubes_->setItem(linha, kCBandeira, celulabandeira(iconebandeira(h.pais)));
    clubes_->setItem(linha, kCPais, celula(qs(std::string(nomepais(h.pais)))));
    clubes_->setItem(linha, kCNivel, celulanumero(h.nivel));
}

void TelaEditor::preencheclubes(const std::vector<int>& ordem) {
    // Without the blocker, setRowCount and setItem would emit currentCellChanged and reload the
    // panel while rows are still being filled.
    QSignalBlocker bloqueio(clubes_);
    clubes_->setRowCount(static_cast<int>(ordem.size()));
    for (size_t r = 0; r < ordem.size(); ++r) linhaclube(static_cast<int>(r), ordem[r]);
    recolore(clubes_);
}

void TelaEditor::atualizaclube(int clube) {
    // In the national view the club grid is hidden, so it is left untouched until the club view is
    // shown again.
    if (vistaselecoes_) return;
    QSignalBlocker bloqueio(clubes_);
    // Every row showing that club is rewritten; the fresh items have no stripe colour, so each
    // cell gets corlinha(r) again by hand.
    for (int r = 0; r < clubes_->rowCount(); ++r)
        if (indicedalinha(clubes_, r, kCId) == clube) {
            linhaclube(r, clube);
            for (int c = 0; c < kCColunas; ++c) clubes_->item(r, c)->setBackground(corlinha(r));
        }
}

void TelaEditor::ordenaclubes(int coluna) {
    std::vector<int> ordem;
    // The present display order is read back from the id column, so the country sort starts from
    // what is on screen.
    for (int r = 0; r < clubes_->rowCount(); ++r) ordem.push_back(indicedalinha(clubes_, r, kCId));
    // The flag column holds only an icon, which the table cannot sort, so both country columns are
    // ordered by sortbypaisnivel and the grid is rebuilt; every other column uses the table's own
    // sort of the cell text or number.
    if (coluna == kCBandeira || coluna == kCPais) {
        sortbypaisnivel(*base_, ordem);
        preencheclubes(ordem);
    } else {
        QSignalBlocker bloqueio(clubes_);
        clubes_->sortItems(coluna);
        recolore(clubes_);
    }
    // Sorting moves rows, so the current club is found again by its index and made current.
    selecionaclube(clube_);
}

void TelaEditor::selecionaclube(int clube) {
    // linhadoindice gives a negative row when the club is not in the grid, and then nothing
    // changes.
    if (const int r = linhadoindice(clubes_, kCId, clube); r >= 0) {
        clubes_->setCurrentCell(r, kCClube);
        listtime(clube);
    }
}

void TelaEditor::mostraclubes() {
    vistaselecoes_ = false;
    botaoclubes_->setChecked(true);
    botaoselecoes_->setChecked(false);
    listas_->setCurrentWidget(clubes_);
    // With no club chosen yet, selecting row 0 fires currentCellChanged, which calls listtime;
    // otherwise the panel is refreshed directly for the club kept in clube_.
    if (clube_ < 0 && clubes_->rowCount() > 0)
        clubes_->setCurrentCell(0, kCClube);
    else
        listtime(clube_);
}

void TelaEditor::listtime(int clube) {
    if (vistaselecoes_) return;
    // The warning line under the squad describes the club shown before, so it is cleared only when
    // the club changes.
    if (clube != clube_) aviso_->clear();
    clube_ = clube;
    // An index that is not a valid club, such as -1 after the last delete, blanks every panel
    // label and leaves the squad grid empty.
    if (!clubevalido(*base_, clube)) {
        for (QLabel* l : painel_->findChildren<QLabel*>()) l->clear();
        listaelenco();
        return;
    }
    const TCabecalhoClube& h = base_->clubes[static_cast<size_t>(clube)].dados.cabecalho;
    // The national view hides these two labels, so the club panel shows them again.
    nome_->setVisible(true);
    estadio_->setVisible(true);
    nomecompleto_->setText(qs(h.nomecompleto.utf8()));
    nome_->setText(qs(h.nome.utf8()));
    nivel_->setText(QString("Nível inicial: %1").arg(h.nivel));
    tecnico_->setText("Técnico: " + qs(h.tecnico.utf8()));
    estadio_->setText("Estádio: " + qs(h.estadio.utf8()));
    pais_rotulo_->setText(qs(std::string(nomepais(h.pais))));
    bandeira_->setPixmap(iconebandeira(h.pais).pixmap(kLarguraBandeira, kAlturaBandeira));
    // A state and its flag are shown only for kBrasil with a valid state code; otherwise both are
    // cleared.
    const bool estado = h.pais == kBrasil && estadovalido(h.estado);
    estado_->setText(estado ? qs(std::string(siglaestado(h.estado))) : QString());
    bandeiraestado_->setPixmap(
        estado ? iconebandeiraestado(h.estado).pixmap(kLarguraBandeira, kAlturaBandeira)
               : QPixmap());
    const QPixmap e = pixmapdaimagem(carregaescudo(base_->raiz, h.escudo.bruto()));
    // A crest that fails to load gives a null pixmap, which clears the label; a loaded one is
    // scaled to fit 6 pixels inside the label, e.g. 104x104 for the 110x110 label, keeping its
    // aspect.
    escudo_->setPixmap(e.isNull() ? e
                                  : e.scaled(escudo_->size() - QSize(6, 6), Qt::KeepAspectRatio));
    pintapainel(h.corfundo, h.cortexto);
    listaelenco();
}

void TelaEditor::incluiclube() {
    // novo is written by novoclube through the check lambda; it stays -1 if no club was created,
    // so an accepted dialog with novo < 0 changes nothing.
    int novo = -1;
    DialogoClube dlg(
        base_->raiz, true, TDadosClube{},
        [this, &novo](const TDadosClube& d) { return novoclube(*base_, d, &novo); }, this);
    if (abre(dlg) != QDialog::Accepted || novo < 0) return;
    {
        QSignalBlocker bloqueio(clubes_);
        // The new club goes to the top of the grid whatever the current sort, and the stripes are
        // redone because every row below it moved.
        clubes_->insertRow(0);
        linhaclube(0, novo);
        recolore(clubes_);
    }
    selecionaclube(novo);
}

void TelaEditor::alteraclube() {
    if (!clubevalido(*base_, clube_)) return;
    const TCabecalhoClube& h = base_->clubes[static_cast<size_t>(clube_)].dados.cabecalho;
    TDadosClube d;
    d.nomecompleto = h.nomecompleto.utf8();
    d.nome = h.nome.utf8();
    d.tecnico = h.tecnico.utf8();
    d.estadio = h.estadio.utf8();
    d.pais = h.pais;
    d.estado = h.estado;
    d.nivel = h.nivel;
    d.corfundo = h.corfundo;
    d.cortexto = h.cortexto;
    // The index is captured by value, so the check edits the club that was current when the dialog
    // opened.
    const int clube = clube_;
    DialogoClube dlg(
        base_->raiz, false, d,
        [this, clube](const TDadosClube& x) { return editaclube(*base_, clube, x); }, this);
    if (abre(dlg) != QDialog::Accepted) return;
    // The club's row and then its panel are refreshed from the data editaclube stored.
    atualizaclube(clube);
    listtime(clube);
}

void TelaEditor::excluir() {
    if (vistaselecoes_ || !clubevalido(*base_, clube_)) return;
    const QString nome = qs(base_->clubes[static_cast<size_t>(clube_)].dados.cabecalho.nome.utf8());
    if (!pergunta(this, "Quer mesmo excluir o time " + nome +
                            ". Campeonatos podem deixar de funcionar corretamente por isso.")) {
        activateWindow();
        return;
    }
    // Called after the question whatever the answer, to give keyboard focus back to this window.
    activateWindow();
    if (auto erro = excluiclube(*base_, clube_); !erro.empty()) {
        avisa(erro);
        return;
    }
    {
        QSignalBlocker bloqueio(clubes_);
        // Removes the grid's current row, relying on it being the row of clube_, which the
        // currentCellChanged handler keeps in step.
        clubes_->removeRow(clubes_->currentRow());
        recolore(clubes_);
    }
    // clube_ is reset first, so the next club shown counts as a change and clears the warning
    // line; with no rows left, listtime(-1) blanks the panel.
    clube_ = -1;
    if (clubes_->rowCount() > 0)
        selecionaclube(indicedalinha(clubes_, 0, kCId));
    else
        listtime(-1);
}

void TelaEditor::clicaescudo() {
    // In the national view a click on the crest opens the team editor instead.
    if (vistaselecoes_) {
        editar();
        return;
    }
    if (!clubevalido(*base_, clube_)) return;
    const int clube = clube_;
    DialogoEscudo dlg(
        base_->raiz, false,
        [this, clube](const std::string& nome) { return escolheescudo(*base_, clube, nome); },
        this);
    // The crest is stored by escolheescudo through the dialog's callback, so only the panel needs
    // redrawing afterwards.
    if (abre(dlg) == QDialog::Accepted) listtime(clube);
}

void TelaEditor::transferir() {
    if (vistaselecoes_) return;
    const int slot = slotselecionado();
    if (slot < 0) return;
    DialogoTransferencia dlg(*base_, clube_, slot, this);
    if (abre(dlg) != QDialog::Accepted) return;
    listaelenco();
    atualizaclube(clube_);
    // Both the source row and the row of the club picked in the transfer dialog are rebuilt.
    atualizaclube(dlg.destino());
}

void TelaEditor::envelhece() {
    if (vistaselecoes_) return;
    const int slot = slotselecionado();
    if (slot < 0) return;
    // avisa shows only a non-empty message; the squad is reloaded either way.
    avisa(envelhecejogador(*base_, clube_, slot));
    listaelenco();
}

void TelaEditor::salvanovamente() {
    if (vistaselecoes_ || !clubevalido(*base_, clube_)) return;
    // The current club's data held in memory is written back through salvaclube; an empty answer
    // shows nothing.
    avisa(salvaclube(*base_, clube_, base_->clubes[static_cast<size_t>(clube_)].dados));
}

void TelaEditor::soltanaselecao() {
    if (vistaselecoes_) return;
    const int slot = slotselecionado();
    if (slot < 0) return;
    // The player's name and country are read before the copy, so the messages below describe the
    // player that was dropped.
    const TJogadorEditor j = jogadordoslot(*base_, elencoatual(), slot);
    const QString nome = qs(j.nome);
    const QString pais = qs(std::string(nomepais(j.pais)));
    std::string erro;
    // The drop leaves a line under the squad, so it is never silent.
    switch (dragjogadorselecao(*base_, clube_, slot, &erro)) {
        case ResultadoCopia::Copiado:
            aviso_->setText(nome + " copiado para a seleção: " + pais);
            break;
        case ResultadoCopia::SemSelecao: aviso_->setText(pais + " não tem seleção"); break;
        case ResultadoCopia::SelecaoCheia:
            aviso_->setText("A seleção " + pais + " já tem 28 jogadores");
            break;
        case ResultadoCopia::JaConvocado:
            aviso_->setText(nome + " já está na seleção: " + pais);
            break;
        case ResultadoCopia::Falhou:
            aviso_->clear();
            avisa(erro);
            break;
    }
}

}  // namespace tarvello
