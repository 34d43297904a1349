// What the bar and the tendon windows have alike: the grid of items and the
// group entry that fills it, the steel's texts as last accepted, and the
// signals the shell follows them by.
#pragma once

#include "comum/GradeEntrada.h"
#include "comum/Janela.h"
#include "GrupoArmaduras.h"
#include "motor/Parametros.h"

#include <string>
#include <vector>

class GraficoSecao;

class JanelaAco : public Janela {
    Q_OBJECT
public:
    // The preparation of an analysis button reached this window's derivation:
    // the values it derived shown and the texts taken, or, refused, the texts
    // as they were; the signals as the edits' own handler sends them.
    void Preparado(bool derivado, const kodravin::PropriedadesMateriais& preparados);
    // The design values this window shows: of its own last derivation, or of
    // the preparation it last showed. The analysis state is the preparation's.
    const kodravin::PropriedadesMateriais& Derivados() const { return derivados_; }
    // How many times this window derived the design values itself (its edits,
    // its Deriva… operation); those shown from a preparation or an opening are not counted.
    int Derivacoes() const { return derivacoes_; }
    // A new project: the grid emptied.
    void Limpa();
    // The texts of the diameter list's items, in its order.
    std::vector<std::string> ItensDiametro() const;
    // Brings the depth d of every item to the top fibre ymax of the polygon,
    // the top the next insertion measures from.
    void AtualizaProfundidades(double ymax);
    // The top fibre of the polygon whose depths a preparation wrote in the grid.
    void DefineTopo(double ymax) { ymax_ = ymax; }

signals:
    // The steel or the items changed: the homogenized section on view is no longer this one.
    void MateriaisAlterados();
    // New design values of the steel: its modular ratio follows.
    void AcoDerivado();
    // An item was inserted or removed.
    void ArmadurasAlteradas();

protected:
    // The items are drawn in the main chart.
    JanelaAco(const QString& nome, const QString& titulo, GraficoSecao& grafico);
    // The derived values shown, the signal sent, the texts taken.
    virtual void Derivado(TextosAceitos::Tentativa& tentativa) = 0;

    kodravin::PropriedadesMateriais derivados_;
    // The top fibre of the polygon last calculated, which inserted items' depths are measured from.
    double ymax_ = 0;
    GraficoSecao& grafico_;
    // The controls of the group entry, set by the window that builds them.
    EditsGrupo grupo_{};
    bool ajustandoLista_ = false;
    bool derivando_ = false;
    int derivacoes_ = 0;
    TextosAceitos aceitos_;
    // The count the area on view was computed for.
    QString contagemAceita_;
};
