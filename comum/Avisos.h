// The one way every window shows an error or a warning, and the one place
// where an error raised in a handler becomes the user's message.
#pragma once

#include <QString>

#include <functional>
#include <type_traits>

struct Mensagens {
    // Shows an error the way every handler's error is shown: the message, OK
    // to go on and Abort to end the program. Tests replace it.
    static std::function<void(const QString&)> MostraErro;
    static void MostraErroPadrao(const QString& mensagem);
    // A modal warning with the warning icon and an OK button. Tests replace it.
    static std::function<void(const QString& titulo, const QString& texto)> MostraAviso;
};

// The warning boxes of the program: caption "   ATENÇÃO!!!   ".
void Atencao(const QString& texto);

// Runs an action the way a handler runs: an error ends it and reaches the error dialog.
void ExecutaProtegido(const std::function<void()>& acao);

// Wraps a handler for connect(): whatever it raises ends it and reaches the
// error dialog, never the event loop.
template <typename F>
auto Protegido(F f)
{
    return [f](auto&&... argumentos) {
        ExecutaProtegido([&] {
            // A handler may ignore the signal's arguments (triggered(bool), clicked(bool)).
            if constexpr (std::is_invocable_v<const F&, decltype(argumentos)...>)
                f(argumentos...);
            else
                f();
        });
    };
}
