#pragma once

#include "plaincheck.h"

#include "sysinfo/registrylayer.h"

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
// and under its sub-key Año the value Versión, REG_SZ 1.0; under its sub-key 資料, the value Путь,
// REG_SZ C:\Сведения\msinfo32.exe: names and a text outside every Western code page. No key
// Ninguna, no value Ausente. The key itself grants only the rights to read it, as every key of
// HKEY_LOCAL_MACHINE does to a user who is not an administrator.
namespace contract {
inline const std::string Key = "SOFTWARE\\Tavesko Pruebas";
inline const std::string AccentedKey = "SOFTWARE\\Tavesko Pruebas\\A\xc3\xb1o";
inline const std::string WideKey = "SOFTWARE\\Tavesko Pruebas\\\xe8\xb3\x87\xe6\x96\x99";
inline const std::string WideName = "\xd0\x9f\xd1\x83\xd1\x82\xd1\x8c";
inline const std::string WideText
    = "C:\\\xd0\xa1\xd0\xb2\xd0\xb5\xd0\xb4\xd0\xb5\xd0\xbd\xd0\xb8\xd1\x8f\\msinfo32.exe";
inline const std::string MissingKey = "SOFTWARE\\Tavesko Pruebas\\Ninguna";
inline const std::string Text = "C:\\Archivos de programa\\Informaci\xc3\xb3n\\msinfo32.exe";
} // namespace contract

void fillContractValues(tavesko::MemoryRegistry& registry);

// The layer's own answers, call by call.
void checkRegistryLayer(tavesko::RegistryLayer& registry, PlainCheck& check,
                        const std::string& layer);

// Opening the key that may only be read: every right to read is granted, any right to change
// anything is refused.
void checkAccessRights(tavesko::RegistryLayer& registry, PlainCheck& check,
                       const std::string& layer);

// GetKeyValue on the layer: each value read as the lookup reads it, each key closed once.
void checkGetKeyValueOn(tavesko::RegistryLayer& registry, PlainCheck& check,
                        const std::string& layer);
