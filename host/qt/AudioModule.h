#pragma once
// The module with Qt Multimedia (music and effects outputs), opened by path.
#include <QFunctionPointer>
#include <QStringList>

// The symbol from the first of paths that loads; nullptr, with each path's reason added to reasons, when none
// does. A module that loads stays loaded for the rest of the run: the outputs' code lives in it.
QFunctionPointer ResolveInAudioModule(const QStringList& paths, const char* symbol, QString& reasons);
