/*
 * Looks the symbol up path by path; destroying the local QLibrary does not unload what it loaded.
 */
#include "host/qt/AudioModule.h"

#include <QLibrary>

QFunctionPointer ResolveInAudioModule(const QStringList& paths, const char* symbol, QString& reasons) {
    for (const QString& path : paths) {
        QLibrary module(path);
        if (QFunctionPointer found = module.resolve(symbol)) return found;
        reasons += "\n  " + module.errorString();
    }
    return nullptr;
}
