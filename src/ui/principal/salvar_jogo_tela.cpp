/*
 * Saves the running game from the screens. TelaNomeSalvo asks for a name and filters it, and it
 * checks whether that file already exists. When it does, TelaConfirmacaoSalvo asks whether to
 * overwrite it. salvajogotela opens the name dialog only while the game has no file name. It then
 * writes the file and reports a failure in an error box.
 */
#include "ui/principal/salvar_jogo_tela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/jogosalvo.h"
#include "model/mundo.h"
#include "newgame/salvamento.h"
#include "ui/partes/tela.h"

namespace tarvello {
namespace fs = std::filesystem;

TelaNomeSalvo::TelaNomeSalvo(fs::path raiz, QWidget* pai) : QDialog(pai), raiz_(std::move(raiz)) {
    setObjectName("TForm40");
    setWindowTitle("Salvar");
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* texto = new QLabel(
        "Como é a primeira vez que vai salvar você tem que escolher um nome para o arquivo a ser "
        "salvo:",
        this);
    texto->setWordWrap(true);
    v->addWidget(texto);
    nome_ = new QLineEdit(this);
    nome_->setObjectName("nome");
    // The typed name is capped at kMaxNomeSalvo characters before any filtering.
    nome_->setMaxLength(kMaxNomeSalvo);
    v->addWidget(nome_);
    salvar_ = new QPushButton("Salvar", this);
    salvar_->setObjectName("salvar");
    // The button stays off until something is typed. It is the default button, so Enter saves once
    // it is enabled.
    salvar_->setEnabled(false);
    salvar_->setDefault(true);
    // Closing without a name saves nothing, as Esc does.
    auto* cancelar = new QPushButton("Cancelar", this);
    cancelar->setObjectName("cancelar");
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(salvar_);
    botoes->addWidget(cancelar);
    v->addLayout(botoes);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(nome_, &QLineEdit::textChanged, this,
            [this](const QString& t) { salvar_->setEnabled(!t.isEmpty()); });
    connect(salvar_, &QPushButton::clicked, this, &TelaNomeSalvo::salvar);
    resize(360, 140);
    escalatela(this);
}

void TelaNomeSalvo::salvar() {
    // Only letters, digits, spaces, '-' and '_' reach the file name: it stays inside "sav".
    const std::string nome = filtranomesalvo(nome_->text().toStdString());
    // Input made only of characters that the filter drops, such as "!!!", ends up empty and keeps
    // the dialog open.
    if (nome.empty()) {
        mostramensagem(this, "Escolha um nome com letras ou números.", Icone::Aviso);
        return;
    }
    const std::string arquivo = nome + std::string(kExtensaoJogoSalvo);
    std::error_code ec;
    // With the error_code overload, a failed check counts as "does not exist", so no overwrite
    // question is asked.
    if (fs::exists(pastasalvos(raiz_) / arquivo, ec)) {
        TelaConfirmacaoSalvo c(this);
        if (c.exec() != QDialog::Accepted) return;  // "Não": back to the name
    }
    // arquivo_ is set only on acceptance. Cancelling leaves it empty, and salvajogotela tests for
    // that.
    arquivo_ = arquivo;
    accept();
}

TelaConfirmacaoSalvo::TelaConfirmacaoSalvo(QWidget* pai) : QDialog(pai) {
    setObjectName("TForm41");
    setWindowTitle("Confirmação");
    setModal(true);
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel("O arquivo já existe, sobrescrevê-lo?", this));
    auto* h = new QHBoxLayout;
    auto* sim = new QPushButton("Sim", this);
    sim->setObjectName("sim");
    auto* nao = new QPushButton("Não", this);
    nao->setObjectName("nao");
    h->addWidget(sim);
    h->addWidget(nao);
    v->addLayout(h);
    connect(sim, &QPushButton::clicked, this, &QDialog::accept);
    connect(nao, &QPushButton::clicked, this, &QDialog::reject);
    escalatela(this);
}

bool salvajogotela(QWidget* pai, Mundo& m, const fs::path& raiz) {
    // Once a name is stored in the game state, later saves skip the dialog and write straight to
    // the same file.
    if (m.estado.nomearquivo.vazio()) {
        TelaNomeSalvo t(raiz, pai);
        centraliza(&t);
        if (t.exec() != QDialog::Accepted || t.arquivo().empty()) return false;
        m.estado.nomearquivo.define(t.arquivo());
    }
    // The path is built from the root and the game state, which by now holds the chosen name.
    const std::string erro = salvajogo(m, arquivosalvo(raiz, m.estado));
    if (!erro.empty()) {
        mostramensagem(pai, QString::fromStdString(erro), Icone::Erro);
        return false;
    }
    return true;
}

}  // namespace tarvello
