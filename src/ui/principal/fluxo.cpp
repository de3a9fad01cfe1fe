/*
 * Takes the program from the start menu into a game or into the team editor. A new game builds a
 * NovoJogo and then passes through set-up, an optional custom championship, team choice and
 * loading, with each screen's signal opening the next one. When loading succeeds, the built world
 * is handed to a ControleJogo, which owns the running game from then on. A saved game goes
 * straight to a ControleJogo once its turn has been resumed. Screens are dropped through descarta,
 * and their QPointer members read as null once Qt has deleted them.
 */
#include "ui/principal/fluxo.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTimer>

#include "editor/screens/carregando_editor_tela.h"
#include "editor/screens/editor_tela.h"
#include "match/screens/sons_tela.h"
#include "model/mundo.h"
#include "newgame/screens/carregar_jogo_tela.h"
#include "season/turno.h"
#include "database/jogosalvo.h"
#include "newgame/novojogo.h"
#include "newgame/salvamento.h"
#include "newgame/screens/carregando_tela.h"
#include "newgame/screens/configuracao_tela.h"
#include "newgame/screens/escolha_time_tela.h"
#include "newgame/screens/menu_inicial.h"
#include "newgame/screens/personalizado_tela.h"
#include "ui/partes/avisos.h"
#include "ui/partes/tela.h"
#include "ui/principal/controle_jogo.h"
#include "ui/principal/tela_principal.h"

namespace tarvello {

FluxoJogo::FluxoJogo(std::filesystem::path raiz, std::filesystem::path opcoes, uint64_t semente,
                     QObject* parent)
    : QObject(parent), raiz_(std::move(raiz)), opcoes_(std::move(opcoes)), semente_(semente) {
    menu_ = std::make_unique<MenuInicial>();
    connect(menu_.get(), &MenuInicial::novojogo, this, &FluxoJogo::novo);
    connect(menu_.get(), &MenuInicial::editorequipes, this, &FluxoJogo::abreeditor);
    connect(menu_.get(), &MenuInicial::carregarjogo, this, &FluxoJogo::carregar);
    // The match sounds are opened once, when the program starts (missing files are skipped).
    tocador().registrasons(raiz_);
    // What saves killed halfway in an earlier run left behind goes now.
    limpasalvos(pastasalvos(raiz_));
}

FluxoJogo::~FluxoJogo() {
    // Screens Qt has already deleted read as null through their QPointer, and deleting null does
    // nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{configuracao_, personalizada_, escolha_,
                                                      carregando_, carregandoeditor_, editor_})
        delete w;
}

MenuInicial* FluxoJogo::menu() const { return menu_.get(); }

// Null until a game has been started or loaded.
TelaPrincipal* FluxoJogo::principal() const { return controle_ ? controle_->principal() : nullptr; }

TelaCarregandoEditor* FluxoJogo::carregandoeditor() const { return carregandoeditor_; }
TelaEditor* FluxoJogo::editor() const { return editor_; }

void FluxoJogo::abreeditor() {
    // A loading screen left over from an earlier opening is dropped first.
    descarta(carregandoeditor_);
    carregandoeditor_ = new TelaCarregandoEditor(raiz_);
    connect(carregandoeditor_, &TelaCarregandoEditor::carregado, this, [this] {
        // The base is taken from the loading screen here, before descarta at the end of this
        // handler schedules that screen's deletion.
        editor_ = new TelaEditor(carregandoeditor()->entregabase());
        connect(editor_, &TelaEditor::voltar, this, [this] {
            descarta(editor_);
            voltaaomenu();
        });
        editor_->show();
        editor_->activateWindow();
        menu_->hide();
        // Files the editor could not read are named once, over its window.
        if (const auto& avisos = carregandoeditor()->avisos(); !avisos.empty()) {
            const QString texto = textoavisos(avisos);
            // The zero timer shows the message once control is back in the event loop, after the
            // editor window is up. Because editor_ is the timer's context, the message is skipped
            // if the editor is already gone.
            QTimer::singleShot(0, editor_,
                               [this, texto] { mostramensagem(editor_, texto, Icone::Aviso); });
        }
        // The deletion is deferred, so the screen whose signal is running this handler is not
        // destroyed during its own emit.
        descarta(carregandoeditor_);
    });
    carregandoeditor_->show();
}

void FluxoJogo::inicia() {
    menu_->show();
    centraliza(menu_.get());
}

// deleteLater waits until control returns to the event loop, which lets any screen be discarded
// from inside a handler of its own signal.
void FluxoJogo::descarta(QWidget* w) {
    if (!w) return;
    w->hide();
    w->deleteLater();
}

void FluxoJogo::novo() {
    // The wait cursor covers building the NovoJogo and is restored once the set-up screen is open.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Whatever an earlier game left behind goes: a new game is a new world.
    descarta(configuracao_);
    descarta(personalizada_);
    descarta(escolha_);
    // Post-increment: this game gets the current seed, and the next new or loaded game gets a
    // different one.
    jogo_ = std::make_unique<NovoJogo>(raiz_, opcoes_, semente_++);
    abreconfiguracao();
    menu_->hide();
    QApplication::restoreOverrideCursor();
}

void FluxoJogo::carregar() {
    TelaCarregarJogo t(raiz_, semente_++, menu_.get());
    centraliza(&t);
    // On cancel, or when the load screen hands back no world, the menu stays as it is.
    if (t.exec() != QDialog::Accepted) return;
    std::unique_ptr<Mundo> mundo = t.entregamundo();
    if (!mundo) return;
    // The save was made on the current coach's main screen, after his turn of the day opened.
    retomaturno(*mundo);
    // false: a loaded game always opens on the main screen, never directly on the match day.
    controle_ = std::make_unique<ControleJogo>(std::move(mundo), false);
    controle_->defineopcoes(opcoes_);
    controle_->defineraiz(raiz_);
    controle_->inicia();
    menu_->hide();
    emit jogoiniciado(false);
}

void FluxoJogo::abreconfiguracao() {
    configuracao_ = new TelaConfiguracao(*jogo_);
    connect(configuracao_, &TelaConfiguracao::voltar, this, [this] {
        descarta(configuracao_);
        // Backing out of set-up throws away the half-built game, so the next "Novo Jogo" starts
        // from a fresh world.
        jogo_.reset();
        voltaaomenu();
    });
    connect(configuracao_, &TelaConfiguracao::ligasmontadas, this, [this] {
        // The team choice is opened before the set-up is dropped, so there is always a window on
        // screen during the hand-over.
        abreescolha();
        descarta(configuracao_);
    });
    connect(configuracao_, &TelaConfiguracao::personalizado, this, &FluxoJogo::abrepersonalizada);
    configuracao_->show();
    centraliza(configuracao_);
}

void FluxoJogo::abrepersonalizada() {
    descarta(personalizada_);
    // Starts from the set-up's current choices. The set-up screen is kept rather than discarded so
    // that "Voltar" can show it again.
    personalizada_ = new TelaPersonalizada(*jogo_, configuracao_->escolhas());
    connect(personalizada_, &TelaPersonalizada::voltar, this, [this] {
        descarta(personalizada_);
        configuracao_->show();
    });
    connect(personalizada_, &TelaPersonalizada::continuar, this, [this] {
        abreescolha();
        descarta(personalizada_);
        descarta(configuracao_);
    });
    personalizada_->show();
    centraliza(personalizada_);
}

void FluxoJogo::abreescolha() {
    escolha_ = new TelaEscolhaTime(*jogo_);
    connect(escolha_, &TelaEscolhaTime::escolhasfeitas, this, &FluxoJogo::abrecarregando);
    escolha_->show();
    centraliza(escolha_);
}

void FluxoJogo::abrecarregando() {
    carregando_ = new TelaCarregando(*jogo_, escolha_);
    connect(carregando_, &TelaCarregando::concluido, this, &FluxoJogo::abreprimeiratela);
    // On failure the cursor is restored, the message is shown over the loading screen, and every
    // new-game screen is dropped together with the NovoJogo before the menu returns.
    connect(carregando_, &TelaCarregando::falhou, this, [this](const QString& msg) {
        QApplication::restoreOverrideCursor();
        mostramensagem(carregando_, msg, Icone::Erro);
        descarta(carregando_);
        descarta(escolha_);
        jogo_.reset();
        voltaaomenu();
    });
    carregando_->show();
}

void FluxoJogo::voltaaomenu() {
    // The menu's loading line is hidden if present, so the menu shows as idle.
    if (auto* c = menu_->findChild<QLabel*>("carregando")) c->setVisible(false);
    menu_->show();
}

void FluxoJogo::abreprimeiratela() {
    // The first screen decides two things: whether ControleJogo starts on the match day, and which
    // state's results it shows first.
    const TPrimeiraTela primeira = jogo_->primeiratela();
    controle_ = std::make_unique<ControleJogo>(jogo_->entregamundo(),
                                               primeira.tela == Tela::Partidas, primeira.estado);
    // The NovoJogo is released only after its world and its first-screen choice have been taken
    // out.
    jogo_.reset();
    controle_->defineopcoes(opcoes_);
    controle_->defineraiz(raiz_);
    controle_->inicia();
    descarta(carregando_);
    descarta(escolha_);
    QApplication::restoreOverrideCursor();
    emit jogoiniciado(primeira.tela == Tela::Partidas);
}

}  // namespace tarvello
