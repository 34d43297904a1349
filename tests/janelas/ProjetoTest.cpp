/*
 * Tests the project commands New, Open, Save and Save As by driving the program's windows. The
 * ProjetoTest fixture gives each test its own folder and file dialogs that return a chosen path at
 * once. Each test types a project in or writes one by hand, triggers the menu actions, then
 * compares grids, edits, caption, chart and file bytes. Error and warning boxes pile up in erros
 * and avisos, so a test clears them between cases. Agora() pictures the whole screen before a
 * command, so a refused file or save can be shown to change nothing.
 */
#include "ProjetoUsuario.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>

#include <sys/stat.h>

#include <random>

namespace {

// Title rows that Linhas returns as row 0 of the section, bar and tendon grids, leading spaces
// included as the file stores them.
const QStringList TitulosSecao{"  X (cm)", "  Y (cm)"};
const QStringList TitulosAs{"  Ø (mm)", " As (cm²)", "  d (cm)", "  X (cm)", "  Y (cm)"};
const QStringList TitulosAp{"Ø (mm)", "As (cm²)", "  d (cm)", "  X (cm)", "  Y (cm)", "Pinf (kN)"};

// The 20 × 40 rectangle after opening: four vertices, the first one repeated to close it, then the
// grid's empty entry row, so seven rows counting the titles.
QList<QStringList> SecaoFechada()
{
    return {TitulosSecao, {"0", "0"}, {"20", "0"}, {"20", "40"}, {"0", "40"}, {"0", "0"}, {"", ""}};
}

// The open dialog offers the project and text filters; the save dialog offers only the project
// filter. Each keeps its description and also accepts the lower-case pattern.
TEST(FiltrosDialogo, DescriptionsStayAndEachPatternAlsoMatchesLowerCase)
{
    EXPECT_EQ(FiltrosDialogo(FILTRO_ABRIR), (QStringList{"(*.KODR) Programa KODRAVIN (*.KODR *.kodr)",
                                                         "(*.txt) Arquivo de texto (*.txt)"}));
    EXPECT_EQ(FiltrosDialogo(FILTRO_SALVAR), (QStringList{"(*.KODR) Programa KODRAVIN (*.KODR *.kodr)"}));
}

// An extension is added only when the file name has none. The dot in the folder "p.d" does not
// count, and ".kodr" and ".txt" are kept as they are.
TEST(ComExtensao, AddedOnlyToANameWithoutOne)
{
    const struct {
        const char *caminho, *esperado;
    } casos[] = {
        {"/p/projeto", "/p/projeto.KODR"},
        {"/p.d/projeto", "/p.d/projeto.KODR"},
        {"/p/projeto.KODR", "/p/projeto.KODR"},
        {"/p/projeto.kodr", "/p/projeto.kodr"},
        {"/p/projeto.txt", "/p/projeto.txt"},
    };
    for (const auto& c : casos) EXPECT_EQ(ComExtensao(c.caminho, ".KODR"), c.esperado) << c.caminho;
}

// Gives the fixture the suite name used by the tests below.
class Projeto : public ProjetoTest {};

// A project typed in, saved under a name without extension and reopened gives
// back its grids and edits, numbers in the user's form, As and Ap texts as
// they were, in either locale.
TEST_F(Projeto, RoundTripThroughTheWindows)
{
    // Runs the whole round trip once with a decimal point and once with a decimal comma.
    for (const bool brasil : {false, true}) {
        SCOPED_TRACE(brasil ? "decimal comma" : "decimal point");
        const LocalidadeUsuario local(brasil);
        // New first, so the second locale pass starts from empty grids.
        programa.Form1->Novo->trigger();
        EntraProjeto();
        // Kept to check that the tendon's As text comes back exactly as shown before saving.
        const QString apAntes = Celula(programa.Form4->GridAp, 1, 1);

        // Saved under a name with no extension; the file written is the same name plus ".KODR".
        SalvaComo(Caminho(brasil ? "br" : "us"));
        const QString arquivo = Caminho(brasil ? "br.KODR" : "us.KODR");
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        // The fake save dialog records the filter and the extension joined by a space.
        EXPECT_EQ(filtrosSalvar.last(), FILTRO_SALVAR + " .KODR");
        EXPECT_EQ(Titulo(), arquivo);
        const std::string bytes = Conteudo(arquivo);
        // The count line is the number of grid rows, titles and empty row included: 1 + 5 closed
        // vertices + 1 = 7. Fields start with "*" and lines end in CRLF.
        EXPECT_TRUE(bytes.starts_with("7\r\n*  X (cm)                *  Y (cm)\r\n*0                *0\r\n"
                                      "*20                *0\r\n"))
            << bytes.substr(0, 80);
        // The bar block follows with 1 title + 3 bars + 1 empty row = 5.
        EXPECT_NE(bytes.find("\r\n5\r\n*  Ø (mm)"), std::string::npos);

        // Emptied before reopening, so every value checked afterwards comes from the file. The
        // model is copied to show that opening does not write it.
        programa.Form1->Novo->trigger();
        const kodravin::ModeloSecao preparado = programa.estado.modelo;
        Abre(arquivo);
        ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        EXPECT_EQ(filtrosAbrir.last(), FILTRO_ABRIR);
        EXPECT_EQ(Titulo(), arquivo);
        EXPECT_EQ(Linhas(programa.Form2->GridSecao), SecaoFechada());
        EXPECT_EQ(Linhas(programa.Form3->GridAs),
                  (QList<QStringList>{TitulosAs,
                                      {"10", D("0.7854"), "35", "5", "5"},
                                      {"10", D("0.7854"), "35", "15", "5"},
                                      {"A.Q.", D("1.5"), "5", "10", "35"},
                                      {"", "", "", "", ""}}));
        EXPECT_EQ(Linhas(programa.Form4->GridAp),
                  (QList<QStringList>{TitulosAp, {D("12.7"), apAntes, "30", "10", "10", "150"}, {"", "", "", "", "", ""}}));
        // Order is Form5's edits, then Form3's, then Form4's, as Materiais collects them. "30.5"
        // and "1.2" were typed with the other separator and come back in the user's form.
        EXPECT_EQ(Materiais(), (QStringList{D("30.5"), "2", D("3.5"), D("2.07"), D("1.4"), D("0.85"), "500", "210000",
                                            D("1.2"), "1710", "200000", "1900", "35", D("1.15")}));
        EXPECT_EQ(programa.Form2->txtAb->text(), "800");
        // Opening shows what it derived and leaves the state the last preparation's.
        EXPECT_EQ(programa.estado.modelo.SECAOT, preparado.SECAOT);
        EXPECT_EQ(programa.Form2->Brutas().YMAX, 40);
        const GraficoSecao* g = programa.Form1->Chart1;
        // Five points is the closed polygon. The three passive bubbles are the two 10 mm bars and
        // the bar by area; the one active bubble is the tendon.
        EXPECT_EQ(g->Secao()->count(), 5);
        EXPECT_EQ(g->Bolhas(g->AsPassiva()).size(), 3u);
        EXPECT_EQ(g->Bolhas(g->AsAtiva()).size(), 1u);
        EXPECT_TRUE(programa.Form1->btRotacao->isEnabled());
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    }
}

// A file written by hand opens the same with either line end and with a
// byte-order mark; numbers come in the user's form, the As and Ap texts kept
// as written and shown in the user's form too.
TEST_F(Projeto, HandWrittenFileOpensInEitherLocale)
{
    // Same file with LF line ends: every CRLF is replaced, searching again from the start each
    // time.
    std::string lf = ProjetoEscrito;
    for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.replace(p, 2, "\n");
    const struct {
        const char* nome;
        std::string bytes;
    } arquivos[] = {
        {"crlf.KODR", ProjetoEscrito},
        {"lf.txt", lf},
        {"bom.kodr", "\xEF\xBB\xBF" + ProjetoEscrito},
    };
    for (const bool brasil : {false, true}) {
        const LocalidadeUsuario local(brasil);
        for (const auto& a : arquivos) {
            SCOPED_TRACE(std::string(a.nome) + (brasil ? " comma" : " point"));
            const QString caminho = Grava(a.nome, a.bytes);
            Abre(caminho);
            ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
            EXPECT_EQ(Titulo(), caminho);
            // The file lists four open vertices, so the fifth closing row must come from opening.
            EXPECT_EQ(Linhas(programa.Form2->GridSecao), SecaoFechada()) << "closed on opening";
            EXPECT_EQ(Linhas(programa.Form3->GridAs), (QList<QStringList>{TitulosAs,
                                                                           {"10", D("0.7854"), "35", "5", "5"},
                                                                           {"A.Q.", D("1.5"), "5", "10", "35"},
                                                                           {"", "", "", "", ""}}));
            EXPECT_EQ(Linha(programa.Form4->GridAp, 1), (QStringList{D("12.7"), D("0.987"), "30", "10", "10", "150"}));
            // The stored texts stay as written in the file, point or comma, whatever the locale;
            // only the displayed rows above follow the user's form.
            EXPECT_EQ(TextoCelula(programa.Form3->GridAs, 1, 1), "0.7854");
            EXPECT_EQ(TextoCelula(programa.Form3->GridAs, 2, 1), "1,5");
            EXPECT_EQ(TextoCelula(programa.Form4->GridAp, 1, 1), "0.987");
            // Here fck is "30" and the γ is "1.15", as in the file, unlike the typed project of
            // the round trip.
            EXPECT_EQ(Materiais(), (QStringList{"30", "2", D("3.5"), D("2.07"), D("1.4"), D("0.85"), "500", "210000",
                                                D("1.15"), "1710", "200000", "1900", "35", D("1.15")}));
        }
    }
}

// No bad file touches the project on screen: the message names the line.
TEST_F(Projeto, BadFilesLeaveTheProjectOnScreenAsItWas)
{
    // Returns the text with the first occurrence of parte replaced by por.
    const auto sem = [](std::string texto, const std::string& parte, const std::string& por) {
        texto.replace(texto.find(parte), parte.size(), por);
        return texto;
    };
    const auto primeiras = [](const std::string& texto, int linhas) {
        std::size_t p = 0;
        for (int i = 0; i < linhas; ++i) p = texto.find("\r\n", p) + 2;
        return texto.substr(0, p);
    };
    const struct {
        const char* nome;
        std::string bytes;
        const char* mensagem;
    } casos[] = {
        {"empty", "", "Linha 1 "},
        {"count no integer", sem(ProjetoEscrito, "6\r\n", "seis\r\n"), "Linha 1 "},
        {"vertex no number", sem(ProjetoEscrito, "*20                *40", "*20                *4O"), "Linha 5 "},
        {"empty vertex field", sem(ProjetoEscrito, "*20                *40", "*20                *"), "Linha 5 "},
        {"extra field", sem(ProjetoEscrito, "*0                *40", "*0                *40                *7"),
         "Linha 6 "},
        {"huge count", "999999999\r\n*  X (cm)                *  Y (cm)\r\n*0                *0\r\n", "Linha 4 "},
        {"truncated inside the bars", primeiras(ProjetoEscrito, 9), "Linha 10 "},
        {"material lines missing", primeiras(ProjetoEscrito, 14), "Linha 15 "},
        {"tendon force no number", sem(ProjetoEscrito, "*150", "*cento e cinquenta"), "Linha 13 "},
        {"area no number", sem(ProjetoEscrito, "*1,5", "*1;5"), "Linha 10 "},
        {"binary", std::string("\x00\x01\xFF\xFE\x7F\x80\r\n\x00", 9), "Linha 1 "},
        {"missing file", "", "Não foi possível ler o arquivo"},
        {"one line of 20 MB", std::string(20 << 20, '7'), "tem mais de 16 MB"},
        {"a device", "", "não é um arquivo comum"},
        {"a pipe with no writer", "", "não é um arquivo comum"},
    };

    // A project opened, computed, with a line in the report and the homogenized window open.
    Abre(Grava("bom.KODR", ProjetoEscrito));
    ASSERT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // A report line and the homogenized window make those parts of the picture non-empty, so a
    // command that reset them would show up.
    programa.Form9->Memo1->appendPlainText("0     Início do Processamento");
    programa.Form6->Mostra();
    const Tela antes = Agora();
    const kodravin::ModeloSecao modelo = programa.estado.modelo;

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        erros.clear();
        const std::string nome = c.nome;
        QString caminho;
        // Paths that no ordinary write can make: a name not created, a device and a named pipe.
        if (nome == "missing file") {
            caminho = Caminho("nao existe.KODR");
        } else if (nome == "a device") {
            caminho = "/dev/zero";
        } else if (nome == "a pipe with no writer") {
            caminho = Caminho("canal.KODR");
            // A pipe with no writer would block a plain read for as long as the process waits,
            // hence the timer below.
            ASSERT_EQ(::mkfifo(caminho.toLocal8Bit().constData(), 0600), 0);
        } else {
            caminho = Grava("ruim.KODR", c.bytes);
        }
        // Refused at once: neither read to the end nor waited on.
        QElapsedTimer relogio;
        relogio.start();
        Abre(caminho);
        // Each refusal must come within two seconds, which rules out reading /dev/zero to its end
        // or waiting on the pipe.
        EXPECT_LT(relogio.elapsed(), 2000);
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros[0].contains(c.mensagem)) << erros[0].toStdString();
        EXPECT_TRUE(erros[0].contains(caminho)) << erros[0].toStdString();
        EXPECT_TRUE(Agora() == antes);
        EXPECT_EQ(programa.estado.modelo.SECAOT, modelo.SECAOT);
    }
}

// Mutated copies of a good file either open or leave the screen untouched.
TEST_F(Projeto, MutatedFilesNeverHalfOpen)
{
    const QString bom = Grava("bom.KODR", ProjetoEscrito);
    Abre(bom);
    const Tela antes = Agora();
    // A fixed seed makes the same 150 mutated files on every run.
    std::mt19937 gerador(20140601);
    int falhas = 0;
    for (int i = 0; i < 150; ++i) {
        std::string bytes = ProjetoEscrito;
        // One to three mutations per file: erase 1–4 bytes, duplicate 1–4 bytes in place, or flip
        // one bit of a byte.
        for (int k = 1 + static_cast<int>(gerador() % 3); k > 0; --k) {
            const std::size_t p = gerador() % bytes.size();
            switch (gerador() % 3) {
            case 0: bytes.erase(p, 1 + gerador() % 4); break;
            case 1: bytes.insert(p, bytes.substr(p, 1 + gerador() % 4)); break;
            default: bytes[p] = static_cast<char>(bytes[p] ^ (1 << (gerador() % 8))); break;
            }
        }
        erros.clear();
        Abre(Grava("mutado.KODR", bytes));
        // A file refused by the checks of the entry windows says so in a warning box.
        if (erros.isEmpty() && avisos.isEmpty()) {
            EXPECT_EQ(Titulo(), Caminho("mutado.KODR"));
            Abre(bom);
            ASSERT_TRUE(erros.isEmpty());
        } else {
            ++falhas;
            // A refused file must leave exactly the good project's screen; the bytes are printed
            // to reproduce the case.
            ASSERT_TRUE(Agora() == antes) << bytes;
        }
        avisos.clear();
    }
    // At least one mutation must be refused, or the loop proved nothing about refusals.
    EXPECT_GT(falhas, 0);
}

TEST_F(Projeto, SaveCommandsAndTheirDialogs)
{
    EntraProjeto();

    // Cancelled dialogs do nothing.
    escolhaSalvar.clear();
    // An empty choice stands for a cancelled dialog. "Salvar" on an unnamed project still opens
    // the dialog, once.
    programa.Form1->Salvar->trigger();
    EXPECT_EQ(filtrosSalvar.size(), 1) << "\"Salvar\" of a new project asks for a name";
    EXPECT_EQ(Titulo(), "Novo");
    const Tela antes = Agora();
    // A cancelled open leaves the screen as it was.
    Abre("");
    EXPECT_TRUE(Agora() == antes);

    escolhaSalvar = Caminho("primeiro.KODR");
    programa.Form1->Salvar->trigger();
    EXPECT_EQ(Titulo(), Caminho("primeiro.KODR"));
    const std::string salvo = Conteudo(Caminho("primeiro.KODR"));

    // Once named, "Salvar" writes without a dialog.
    Digita(programa.Form5->txtFck, "40");
    programa.Form1->Salvar->trigger();
    // Still two: the first named save asked for a name, this one wrote without a dialog.
    EXPECT_EQ(filtrosSalvar.size(), 2);
    const std::string segundo = Conteudo(Caminho("primeiro.KODR"));
    EXPECT_NE(segundo, salvo);
    // The first material line now starts with the new fck, 40, before the next field, 2.
    EXPECT_NE(segundo.find("\r\n*40                *2"), std::string::npos);

    // A project opened from a text file is saved back into it.
    const QString texto = Grava("projeto.txt", ProjetoEscrito);
    Abre(texto);
    programa.Form1->Salvar->trigger();
    // The hand-written file began with "6". Rewriting it with the closed polygon makes the count
    // 7.
    EXPECT_EQ(Conteudo(texto).substr(0, 3), "7\r\n") << "rewritten with the closed polygon";
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// A project kept on a shared folder and opened through a link of the user's
// own: "Salvar" writes the shared file and the link stays; once the shared
// file is made read-only, "Salvar" and "Salvar Como" onto it say so, and the
// file, the project on screen and its caption stay as they were.
TEST_F(Projeto, SavesThroughALinkAndRefusesAReadOnlyFile)
{
    ASSERT_TRUE(QDir(pasta.path()).mkpath("shared") && QDir(pasta.path()).mkpath("user"));
    const QString compartilhado = Grava("shared/obra.KODR", ProjetoEscrito);
    const QString ligacao = Caminho("user/atual.KODR");
    // A relative link, so it resolves from the user folder into the shared one.
    ASSERT_TRUE(QFile::link("../shared/obra.KODR", ligacao));
    Abre(ligacao);
    ASSERT_TRUE(erros.isEmpty() && avisos.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(Titulo(), ligacao);

    DigitaESai(programa.Form5->txtFck, "35");
    programa.Form1->Salvar->trigger();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // The save went through the link: the link still points at the shared file instead of being
    // replaced by a file of its own.
    EXPECT_EQ(QFileInfo(ligacao).symLinkTarget(), compartilhado);
    EXPECT_TRUE(QFileInfo(ligacao).isSymLink());
    EXPECT_EQ(kodravin::LeProjeto(Conteudo(compartilhado)).txtFck, "35");
    EXPECT_EQ(Titulo(), ligacao);

    // Read-only for everyone, so both saves below must fail.
    ASSERT_EQ(::chmod(compartilhado.toLocal8Bit().constData(), 0444), 0);
    const std::string salvo = Conteudo(compartilhado);
    DigitaESai(programa.Form5->txtFck, "40");
    for (const bool comoOutro : {false, true}) {
        SCOPED_TRACE(comoOutro ? "Salvar Como" : "Salvar");
        erros.clear();
        if (comoOutro) SalvaComo(compartilhado);
        else programa.Form1->Salvar->trigger();
        ASSERT_EQ(erros.size(), 1);
        // "Salvar" names the path in the caption, the link; "Salvar Como" names the path chosen in
        // the dialog.
        const QString esperado = "Não foi possível gravar o arquivo \"" + (comoOutro ? compartilhado : ligacao) + "\"";
        EXPECT_TRUE(erros[0].startsWith(esperado)) << erros[0].toStdString();
        EXPECT_TRUE(erros[0].contains("o arquivo é somente leitura.\nO projeto não foi salvo; um arquivo que já "
                                      "existia ficou como estava."))
            << erros[0].toStdString();
        EXPECT_EQ(Conteudo(compartilhado), salvo);
        // The failed save must not have made the file writable again.
        EXPECT_EQ(QFileInfo(compartilhado).permissions() & QFileDevice::WriteOwner, 0);
        EXPECT_EQ(Titulo(), ligacao);
        EXPECT_EQ(programa.Form5->txtFck->text(), "40");
    }
    EXPECT_TRUE(QFileInfo(ligacao).isSymLink());
}

// A write that fails keeps the file that was there and the caption.
TEST_F(Projeto, FailedSaveKeepsTheOldFileAndTheCaption)
{
    EntraProjeto();
    SalvaComo(Caminho("velho.KODR"));
    const std::string velho = Conteudo(Caminho("velho.KODR"));

    // The folder does not exist, so the write fails. The check below shows that the save does not
    // create it.
    SalvaComo(Caminho("pasta que falta/novo.KODR"));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains("Não foi possível gravar")) << erros[0].toStdString();
    EXPECT_EQ(Titulo(), Caminho("velho.KODR"));
    EXPECT_FALSE(QFile::exists(Caminho("pasta que falta")));

    // A "*" typed into an edit would shift the fields: refused, nothing
    // written, and the edit shows its last accepted text again.
    erros.clear();
    // A "*" would be read back as a field separator, so the save refuses the text before writing
    // anything.
    Digita(programa.Form4->txtEp, "200*000");
    programa.Form1->Salvar->trigger();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains("Ep (MPa): \"200*000\"")) << erros[0].toStdString();
    EXPECT_TRUE(erros[0].contains("não foi salvo")) << erros[0].toStdString();
    EXPECT_EQ(Conteudo(Caminho("velho.KODR")), velho);
    EXPECT_EQ(Titulo(), Caminho("velho.KODR"));
    // The last accepted Ep text is put back in the edit.
    EXPECT_EQ(programa.Form4->txtEp->text(), "200000");
    erros.clear();
    // "Salvar Como" refuses the same text before creating the new file or taking its name.
    Digita(programa.Form4->txtEp, "200*000");
    SalvaComo(Caminho("outro.KODR"));
    EXPECT_EQ(erros.size(), 1);
    EXPECT_FALSE(QFile::exists(Caminho("outro.KODR")));
    EXPECT_EQ(Titulo(), Caminho("velho.KODR"));

    // A text "Abrir" would refuse is refused by the save, naming its field:
    // a text that is no number by the error box, an empty one by a warning
    // that puts the last accepted text back.
    const struct {
        QLineEdit* edit;
        const char* texto;
        bool aviso;
        const char* mensagem;
    } recusados[] = {
        {programa.Form5->txtFck, "abc", false, "fck (MPa): \"abc\" não é um número"},
        {programa.Form4->txtEp, "", true,
         "   Falta o valor de Ep (MPa): o valor anterior foi mantido.   \n   O projeto não foi salvo.   "},
    };
    // Ep is valid again, so each case below is refused only for its own field.
    Digita(programa.Form4->txtEp, "200000");
    for (const auto& r : recusados) {
        SCOPED_TRACE(r.texto);
        const QString antes = r.edit->text();
        erros.clear();
        avisos.clear();
        Digita(r.edit, r.texto);
        programa.Form1->Salvar->trigger();
        // An empty edit is reported by a warning, a text that is no number by an error; exactly
        // one box in all.
        const QStringList& caixas = r.aviso ? avisos : erros;
        ASSERT_EQ(caixas.size(), 1);
        EXPECT_EQ(erros.size() + avisos.size(), 1);
        EXPECT_TRUE(caixas[0].contains(r.mensagem)) << caixas[0].toStdString();
        EXPECT_EQ(Conteudo(Caminho("velho.KODR")), velho);
        if (r.aviso) {
            EXPECT_EQ(r.edit->text(), antes);
        }
        // The earlier text is restored, so the next case starts from a project that saves.
        Digita(r.edit, antes);
    }
}

// New empties the entries, results, chart and report and closes the result
// windows; materials, settings, the angle and the chart's extent stay.
TEST_F(Projeto, NewResetsTheProjectAndKeepsTheSettings)
{
    EntraProjeto();
    SalvaComo(Caminho("p.KODR"));
    TForm1& m = *programa.Form1;
    // A setting, an angle, report lines and five open result windows: some of these must survive
    // New and some must not.
    DigitaESai(programa.Form7->txtTolerancia, "0.001");
    Digita(m.txtGiro, "30");
    programa.Form9->Memo1->appendPlainText("0     Início do Processamento");
    programa.Form9->Memo2->appendPlainText("Não convergiu");
    for (Janela* j : std::initializer_list<Janela*>{programa.Form6, programa.Form8, programa.Form10, programa.Form11,
                                                    programa.Form12})
        j->Mostra();
    const QStringList materiais = Materiais();
    const GraficoSecao* g = m.Chart1;
    const QList<double> extensao{g->XMin(), g->XMax(), g->YMin(), g->YMax()};
    const auto estado = programa.estado.modelo.SECAOT;

    m.Novo->trigger();
    EXPECT_EQ(Titulo(), "Novo");
    EXPECT_EQ(Linhas(programa.Form2->GridSecao), (QList<QStringList>{TitulosSecao, {"", ""}}));
    EXPECT_EQ(Linhas(programa.Form3->GridAs), (QList<QStringList>{TitulosAs, {"", "", "", "", ""}}));
    EXPECT_EQ(Linhas(programa.Form4->GridAp), (QList<QStringList>{TitulosAp, {"", "", "", "", "", ""}}));
    // The eight derived section properties are emptied.
    EXPECT_EQ(Agora().brutas, QStringList(8, ""));
    EXPECT_TRUE(programa.Form9->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(programa.Form9->Memo2->toPlainText().isEmpty());
    EXPECT_EQ(g->Secao()->count(), 0);
    EXPECT_TRUE(g->Bolhas(g->AsPassiva()).empty());
    EXPECT_TRUE(g->Bolhas(g->AsAtiva()).empty());
    // The chart is emptied, but its axes keep the earlier extent.
    EXPECT_EQ((QList<double>{g->XMin(), g->XMax(), g->YMin(), g->YMax()}), extensao);
    for (Janela* j : std::initializer_list<Janela*>{programa.Form6, programa.Form8, programa.Form10, programa.Form11,
                                                    programa.Form12})
        EXPECT_FALSE(j->isVisible()) << j->objectName().toStdString();
    EXPECT_FALSE(programa.Form2->btCalcularSecao->isEnabled());
    EXPECT_FALSE(m.MenuPassiva->isEnabled());
    EXPECT_FALSE(m.btRotacao->isEnabled());
    EXPECT_FALSE(m.txtGiro->isEnabled());
    EXPECT_EQ(Materiais(), materiais);
    EXPECT_EQ(programa.Form7->txtTolerancia->text(), "0.001");
    EXPECT_EQ(m.txtGiro->text(), "30");
    // New clears the screen but does not write the model.
    EXPECT_EQ(programa.estado.modelo.SECAOT, estado) << "the model keeps its values until its writer runs";
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

} // namespace
