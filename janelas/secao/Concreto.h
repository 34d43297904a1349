// The concrete window: the concrete's properties, its design values after
// NBR 6118:2014 (or the user's own values), and the choice of its laws.
#pragma once

#include "comum/GradeEntrada.h"
#include "comum/Janela.h"
#include "comum/MapaProjeto.h"
#include "motor/EntradaTextos.h"
#include "motor/PreparaProjeto.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class DesenhoLei;

class TForm5 : public Janela {
    Q_OBJECT
public:
    TForm5();

    QCheckBox* chkNBR6118;
    QLineEdit* txtFck;
    QLineEdit* txtFcd;
    QRadioButton* rbtP;
    QRadioButton* rbtPD;
    QRadioButton* rbtPR;
    QRadioButton* rbtEC2;
    QLineEdit* txtEmax;
    QLabel* lblEpson1;
    QLineEdit* txtEu;
    QLabel* lblEpson2;
    DesenhoLei* ImgParabola;
    DesenhoLei* ImgParabolaD;
    DesenhoLei* ImgParabolaRetangulo;
    DesenhoLei* ImgEC2;
    QLineEdit* txtFctm;
    QLineEdit* txtFctd;
    QRadioButton* rbtLin;
    QRadioButton* rbtExp;
    QRadioButton* rbtEPlastico;
    QLineEdit* txtEyt;
    QLineEdit* txtEut;
    DesenhoLei* ImgTrLinear;
    DesenhoLei* ImgTrExp;
    DesenhoLei* ImgTrEPlastico;
    QCheckBox* chkConcT;
    QLineEdit* txtEci;
    QRadioButton* rbtBasalto;
    QRadioButton* rbtGranito;
    QRadioButton* rbtCalcario;
    QRadioButton* rbtArenito;
    QLineEdit* txtEcs;
    QLineEdit* txtGamac;
    QLineEdit* txtAlfa;
    QLineEdit* txtBeta;

    // The concrete's design values derived from the edits and shown; false
    // when they were left as they were (fck or γc empty, or a value refused
    // with a message). The edits' handler and the shell call it.
    bool DerivaConcreto();
    void txtFckEnter();
    // The same with the pair εc2/εcu entered by hand checked too, as saving
    // needs it: leaving an edit checks each value's own range only. The
    // message of a refusal ends with the consequence given. False only when refused.
    bool ConfereComPares(const std::string& consequencia);
    // The preparation of an analysis button reached this window's derivation:
    // the values it derived shown and the texts taken, or, refused, the texts
    // as they were; the signals as the edits' own handler sends them.
    void Preparado(bool derivado, const kodravin::PropriedadesMateriais& preparados);
    // The design values this window shows: of its own last derivation, or of
    // the preparation it last showed. The analysis state is the preparation's.
    const kodravin::PropriedadesMateriais& Derivados() const { return derivados_; }
    // How many times this window derived the design values itself (its edits,
    // DerivaConcreto); those shown from a preparation or an opening are not counted.
    int Derivacoes() const { return derivacoes_; }
    // The laws the radios choose.
    kodravin::LeiCompressao Compressao() const;
    kodravin::LeiTracao Tracao() const;
    // Eci and Ecs from fck and the aggregate.
    void rbtAgregado();
    void chkNBR6118Click();
    void rbtCompClick();
    void rbtTrClick();

    // Every edit of this window, one row each; what follows is read off it.
    const TabelaCampos<kodravin::TextosConcreto>& Campos() const { return campos_; }
    // What the derivation reads: the edits as typed and the window's choices.
    kodravin::TextosConcreto Textos() const;
    kodravin::OpcoesConcreto Opcoes() const;
    // Which edits of this window hold which texts of the project.
    MapaProjeto Mapa() const;
    // This window's part of what opening and the preparation take as it is:
    // the choices and the texts that are no project text (β, Eci, Ecs, fctm).
    void EscreveEscolhas(kodravin::EscolhasProjeto& escolhas) const;
    // An opened project's texts, as typed; DerivaConcreto derives them.
    void MostraProjeto(const kodravin::DadosProjeto& dados);

signals:
    // The concrete changed: the homogenized section on view is no longer this one.
    void MateriaisAlterados();
    // New design values of the concrete: both modular ratios follow.
    void ConcretoDerivado();
    // Another compression or tension law was chosen.
    void LeisAlteradas();

private:
    void Derivado(TextosAceitos::Tentativa& tentativa);
    Derivacao Deriva(bool pares, const std::string& consequencia);
    void MostraDerivados(const kodravin::PropriedadesMateriais& m);
    kodravin::Agregado AgregadoEscolhido() const;
    double FatorAgregadoEscolhido() const;
    kodravin::PropriedadesMateriais derivados_;
    kodravin::LeiCompressao compressao_;
    kodravin::LeiTracao tracao_;
    bool derivando_ = false;
    int derivacoes_ = 0;
    TabelaCampos<kodravin::TextosConcreto> campos_;
    TextosAceitos aceitos_;
};
