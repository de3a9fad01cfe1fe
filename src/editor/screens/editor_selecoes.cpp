/*
 * Mirrors the club view for national teams: the grid holds one row per country returned by
 * selecoesemuso, the hidden id column holds the country index, and base_->selecoes is indexed by
 * that country. listjogselecao fills the shared panel, reusing the club labels while hiding the
 * short name and stadium, then reloads the squad. The add and edit actions pass DialogoSelecao two
 * callbacks, one that applies the team data and one that checks or stores a crest.
 */
#include "editor/screens/editor_tela.h"

// The editor's national view: the national-team list, the team's panel and what is done to it.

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

void TelaEditor::linhaselecao(int linha, int pais) {
    const TSelecao& s = base_->selecoes[static_cast<size_t>(pais)];
    // The country index goes in the hidden id column, which selection and lookups read back.
    selecoes_->setItem(linha, kSId, celula(QString::number(pais)));
    selecoes_->setItem(linha, kSBandeira, celulabandeira(iconebandeira(pais)));
    selecoes_->setItem(linha, kSNome, celula(qs(std::string(nomepais(pais)))));
    selecoes_->setItem(linha, kSNivel, celulanumero(s.nivel));
}

void TelaEditor::preencheselecoes() {
    QSignalBlocker bloqueio(selecoes_);
    const auto paises = selecoesemuso(*base_);
    selecoes_->setRowCount(static_cast<int>(paises.size()));
    for (size_t r = 0; r < paises.size(); ++r) linhaselecao(static_cast<int>(r), paises[r]);
    recolore(selecoes_);
}

void TelaEditor::selecionaselecao(int pais) {
    if (const int r = linhadoindice(selecoes_, kSId, pais); r >= 0) {
        selecoes_->setCurrentCell(r, kSNome);
        listjogselecao(pais);
    }
}

void TelaEditor::mostraselecoes() {
    vistaselecoes_ = true;
    botaoclubes_->setChecked(false);
    botaoselecoes_->setChecked(true);
    listas_->setCurrentWidget(selecoes_);
    // With no team chosen yet, selecting row 0 fires currentCellChanged and so listjogselecao;
    // otherwise the panel is refreshed directly for pais_.
    if (pais_ < 0 && selecoes_->rowCount() > 0)
        selecoes_->setCurrentCell(0, kSNome);
    else
        listjogselecao(pais_);
}

void TelaEditor::listjogselecao(int pais) {
    // The club and national grids both drive this shared panel, so only the national view may fill
    // it here.
    if (!vistaselecoes_) return;
    // Unlike listtime, the warning line is cleared on every call, not only when the team changes.
    aviso_->clear();
    pais_ = pais;
    // A country without a team in use blanks every panel label and empties the squad grid.
    if (!selecaoemuso(*base_, pais)) {
        for (QLabel* l : painel_->findChildren<QLabel*>()) l->clear();
        listaelenco();
        return;
    }
    const TSelecao& s = base_->selecoes[static_cast<size_t>(pais)];
    nomecompleto_->setText(qs(std::string(nomepais(pais))));
    nome_->setVisible(false);  // a national team has no short name nor stadium
    estadio_->setVisible(false);
    nivel_->setText(QString("Nível: %1").arg(s.nivel));
    tecnico_->setText("Técnico: " + qs(s.tecnico.utf8()));
    pais_rotulo_->setText(qs(std::string(nomepais(pais))));
    bandeira_->setPixmap(iconebandeira(pais).pixmap(kLarguraBandeira, kAlturaBandeira));
    // National teams have no state, so the state text and its flag are cleared.
    estado_->clear();
    bandeiraestado_->clear();
    QPixmap e;
    // The crest is looked up by its stored name; if no file is found or its image cannot be
    // loaded, e stays null and the label is cleared.
    if (auto arquivo = procuraescudoselecao(base_->raiz, s.escudo.bruto()))
        if (auto img = carregaimagem(*arquivo)) e = pixmapdaimagem(*img);
    escudo_->setPixmap(e.isNull() ? e
                                  : e.scaled(escudo_->size() - QSize(6, 6), Qt::KeepAspectRatio));
    pintapainel(s.corfundo, s.cortexto);
    listaelenco();
}

void TelaEditor::incluiselecao() {
    TDadosSelecao d;
    DialogoSelecao dlg(
        base_->raiz, true, d, [this](const TDadosSelecao& x) { return novaselecao(*base_, x); },
        [this](const std::string& nome) { return validaescudoselecao(*base_, nome); }, this);
    if (abre(dlg) != QDialog::Accepted) return;
    const int pais = dlg.dados().pais;
    // The new row goes just below the current one, so with no current row (currentRow is -1) it
    // becomes row 0.
    const int linha = selecoes_->currentRow() + 1;
    // The blocker lasts to the end of the function, so the setCurrentCell inside selecionaselecao
    // emits nothing and the panel is filled by its direct call instead.
    QSignalBlocker bloqueio(selecoes_);
    selecoes_->insertRow(linha);
    linhaselecao(linha, pais);
    recolore(selecoes_);
    selecionaselecao(pais);
}

void TelaEditor::alteraselecao() {
    if (!selecaoemuso(*base_, pais_)) return;
    const TSelecao& s = base_->selecoes[static_cast<size_t>(pais_)];
    TDadosSelecao d;
    d.pais = pais_;
    d.tecnico = s.tecnico.utf8();
    d.nivel = s.nivel;
    d.corfundo = s.corfundo;
    d.cortexto = s.cortexto;
    d.escudo = s.escudo.utf8();
    // The country is captured by value, so the crest callback stores the crest for the team that
    // was current when the dialog opened.
    const int pais = pais_;
    DialogoSelecao dlg(
        base_->raiz, false, d, [this](const TDadosSelecao& x) { return editaselecao(*base_, x); },
        [this, pais](const std::string& nome) { return escolheescudoselecao(*base_, pais, nome); },
        this);
    const bool ok = abre(dlg) == QDialog::Accepted;
    listjogselecao(pais_);  // a crest may have been stored even when the dialog was cancelled
    if (!ok) return;
    // The level cell of the current row is rewritten from the stored team, as a number so the
    // level column still sorts by value.
    if (auto* i = selecoes_->item(selecoes_->currentRow(), kSNivel))
        i->setData(Qt::DisplayRole, base_->selecoes[static_cast<size_t>(pais_)].nivel);
    // Reloaded again so the panel shows the saved level, coach and colours.
    listjogselecao(pais_);
}

}  // namespace tarvello
