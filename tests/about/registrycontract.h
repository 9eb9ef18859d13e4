#pragma once

#include "plaincheck.h"

#include "about/registrylayer.h"

#include <string>

namespace tavesko {
class MemoryRegistry;
}

// What every registry layer must answer for the same content: the stand-in store as filled by
// fillContractValues, and the Windows registry as the Wine test script fills it (keep the two in
// step). Under HKEY_LOCAL_MACHINE\SOFTWARE\Tavesko Pruebas:
//   Texto       REG_SZ         C:\Archivos de programa\Información\msinfo32.exe
//   Expandible  REG_EXPAND_SZ  %ProgramFiles%\msinfo32.exe
//   Numero      REG_DWORD      0xffffffff
//   Corto       REG_DWORD      two bytes ff ff
//   Binario     REG_BINARY     41 42 43, no final NUL
//   Largo       REG_SZ         1100 times x
//   Justo       REG_SZ         1023 times y, 1024 bytes with its NUL
// and under its sub-key Año the value Versión, REG_SZ 1.0. No key Ninguna, no value Ausente.
namespace contract {
inline const std::string Key = "SOFTWARE\\Tavesko Pruebas";
inline const std::string AccentedKey = "SOFTWARE\\Tavesko Pruebas\\A\xc3\xb1o";
inline const std::string MissingKey = "SOFTWARE\\Tavesko Pruebas\\Ninguna";
inline const std::string Text = "C:\\Archivos de programa\\Informaci\xc3\xb3n\\msinfo32.exe";
} // namespace contract

void fillContractValues(tavesko::MemoryRegistry& registry);

// The layer's own answers, call by call.
void checkRegistryLayer(tavesko::RegistryLayer& registry, PlainCheck& check,
                        const std::string& layer);

// GetKeyValue on the layer: each value read as the lookup reads it, each key closed once.
void checkGetKeyValueOn(tavesko::RegistryLayer& registry, PlainCheck& check,
                        const std::string& layer);
