#include "newgame/screens/mundo_inicial_tela.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "database/pastadados.h"
#include "ui/tela.h"

namespace tarvello {

TelaMundoInicial::TelaMundoInicial(std::filesystem::path pasta, QWidget* parent)
    : QDialog(parent), pasta_(std::move(pasta)) {
    setObjectName("TelaMundoInicial");
    setWindowTitle("Tarvello");
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* rotulo = new QLabel(
        "Criando o mundo de exemplo em\n" + QString::fromStdString(pasta_.string()) + " ...", this);
    rotulo->setObjectName("pasta");
    rotulo->setAlignment(Qt::AlignCenter);
    v->addWidget(rotulo);
    barra_ = new QProgressBar(this);
    barra_->setObjectName("progresso");
    barra_->setRange(0, 100);
    barra_->setValue(0);
    v->addWidget(barra_);
    resize(460, 100);
}

void TelaMundoInicial::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    centraliza(this);
    if (iniciado_) return;
    iniciado_ = true;
    // Let the window be painted before the long write begins.
    QTimer::singleShot(300, this, &TelaMundoInicial::trabalha);
}

void TelaMundoInicial::reject() {
    if (terminado_) QDialog::reject();
}

void TelaMundoInicial::trabalha() {
    erro_ = criamundo(pasta_, kSementeMundoInicial, nullptr, [this](int p) {
        barra_->setValue(p);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    terminado_ = true;
    if (erro_.empty())
        accept();
    else
        reject();
}

}  // namespace tarvello
