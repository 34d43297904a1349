// The application object: title, locale, and no exception across the event loop.
#pragma once

#include <QApplication>

class Aplicacao : public QApplication {
    Q_OBJECT
public:
    Aplicacao(int& argc, char** argv);

    // Ends the handler that raised, shows the message, and lets the user go on.
    bool notify(QObject* receptor, QEvent* evento) override;
};

// Loads Qt's own Portuguese texts (dialog buttons, file dialogs); false when
// the translation files are missing.
bool CarregaTraducoes();

// Copies the user's decimal and group separators into the number entry.
void SincronizaLocalidade();
