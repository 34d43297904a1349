#include "Janela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room for a window manager's title bar and borders, before the window has
// a frame to measure.
constexpr int MOLDURA_LARGURA = 16;
constexpr int MOLDURA_ALTURA = 40;

QRect AreaDisponivel(const QWidget* janela)
{
    const QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

void CentraNaTela(QWidget* janela)
{
    const QRect area = AreaDisponivel(janela);
    const QRect moldura = janela->frameGeometry();
    // Before the window is mapped its frame equals its geometry: leave room for one.
    const int largura = moldura.width() > janela->width() ? moldura.width() : janela->width() + MOLDURA_LARGURA;
    const int altura = moldura.height() > janela->height() ? moldura.height() : janela->height() + MOLDURA_ALTURA;
    const int x = area.left() + std::max(0, (area.width() - largura) / 2);
    const int y = area.top() + std::max(0, (area.height() - altura) / 2);
    janela->move(x, y);
}

Janela::Janela(const QString& nome, const QString& titulo) : QWidget(nullptr, Qt::Window)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    // Only the main window ends the program when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void Janela::DefineTamanho(int largura, int altura)
{
    tamanho_ = QSize(largura, altura);
    resize(tamanho_);
}

void Janela::Prepara()
{
    if (preparada_) return;
    preparada_ = true;
    if (tamanho_.isValid()) {
        auto* conteudo = new QWidget;
        conteudo->setObjectName("Conteudo");
        conteudo->setFixedSize(tamanho_);
        for (QWidget* filho : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Dialogs are windows of their own, parented only to be centred over this one.
            if (filho->isWindow()) continue;
            const bool escondido = filho->isHidden() && filho->testAttribute(Qt::WA_WState_ExplicitShowHide);
            filho->setParent(conteudo);
            filho->setVisible(!escondido);
        }
        rolagem_ = new QScrollArea(this);
        rolagem_->setObjectName("Rolagem");
        rolagem_->setFrameShape(QFrame::NoFrame);
        rolagem_->setWidget(conteudo);
        rolagem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* disposicao = new QVBoxLayout(this);
        disposicao->setContentsMargins(0, 0, 0, 0);
        disposicao->addWidget(rolagem_);
        setMinimumSize(200, 150);
        // Where one side must scroll, its scroll bar takes room from the other.
        const QRect area = AreaDisponivel(this);
        const int maxL = area.width() - MOLDURA_LARGURA, maxA = area.height() - MOLDURA_ALTURA;
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        int largura = tamanho_.width(), altura = tamanho_.height();
        if (altura > maxA) largura += barra;
        if (largura > maxL) altura += barra;
        resize(std::min(largura, maxL), std::min(altura, maxA));
    }
    CentraNaTela(this);
}

void Janela::Mostra()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    Prepara();
    show();
}

void Janela::Recalcula()
{
    if (!isVisible()) {
        Mostra();
        return;
    }
    Inicio();
    raise();
    activateWindow();
}

void Janela::showEvent(QShowEvent* evento)
{
    Prepara();
    QWidget::showEvent(evento);
    // A window restored from minimised arrives spontaneously; only a show by
    // the program counts as becoming visible.
    if (!evento->spontaneous()) Inicio();
}
