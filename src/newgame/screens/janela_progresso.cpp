/*
 * A modal progress dialog with a label and a bar from 0 to 100. The first time it is shown it
 * centers itself and, after espera_ milliseconds, runs the subclass's trabalha once. avanca moves
 * the bar and processes pending events so the window repaints during long work.
 */
#include "newgame/screens/janela_progresso.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/partes/tela.h"

namespace tarvello {

JanelaProgresso::JanelaProgresso(const QString& texto, int espera, QWidget* parent)
    : QDialog(parent), espera_(espera) {
    setModal(true);
    auto* v = new QVBoxLayout(this);
    rotulo_ = new QLabel(texto, this);
    rotulo_->setAlignment(Qt::AlignCenter);
    v->addWidget(rotulo_);
    barra_ = new QProgressBar(this);
    barra_->setObjectName("progresso");
    barra_->setRange(0, 100);
    barra_->setValue(0);
    v->addWidget(barra_);
}

int JanelaProgresso::progresso() const { return barra_->value(); }

void JanelaProgresso::avanca(int p) {
    barra_->setValue(p);
    // User input is excluded, so clicks cannot start other actions while the work runs.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void JanelaProgresso::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    centraliza(this);
    // Showing the dialog again does not restart the work.
    if (iniciado_) return;
    iniciado_ = true;
    QTimer::singleShot(espera_, this, [this] { trabalha(); });
}

}  // namespace tarvello
