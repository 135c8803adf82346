# SPDX-FileCopyrightText: 2026 The Remoção de Faces Traseiras developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The core holds nothing of Qt: no Qt header included, no Qt macro or type
# used (the face table's own QT_TRANSLATE_NOOP, which only marks names for
# lupdate, aside), nothing of Qt linked.
#
#   cmake -DPASTA=<core folder> -P sem_qt.cmake
file(GLOB arquivos ${PASTA}/*.h ${PASTA}/*.cpp ${PASTA}/*.inc ${PASTA}/CMakeLists.txt)
set(achados "")
foreach(arquivo ${arquivos})
    file(READ ${arquivo} texto)
    # Comments may name Qt's things; code may not.
    string(REGEX REPLACE "//[^\n]*" "" codigo "\n${texto}")
    string(REGEX REPLACE "#[^\n]*" "" cmake "${texto}")
    string(REPLACE "QT_TRANSLATE_NOOP" "" codigo "${codigo}")
    get_filename_component(nome ${arquivo} NAME)
    if(nome STREQUAL "CMakeLists.txt")
        if(cmake MATCHES "Qt6?::|find_package\\([ \t]*Qt|qt_")
            list(APPEND achados "${nome}: links or looks for Qt (${CMAKE_MATCH_0})")
        endif()
        continue()
    endif()
    foreach(padrao
            "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|[Qq]t[A-Za-z/]*[>/])"
            "[^A-Za-z0-9_](Q_[A-Z_]+|QT_[A-Z_]+)"
            "[^A-Za-z0-9_]Q[A-Z][a-z][A-Za-z0-9]*"
            "[^A-Za-z0-9_](qPrintable|qUtf8Printable|qDebug|qWarning|qsizetype|qint64|quint32)[^A-Za-z0-9_]"
            "[^A-Za-z0-9_](signals|slots)[ \t]*:"
            "[^A-Za-z0-9_]emit[ \t]")
        if(codigo MATCHES "${padrao}")
            list(APPEND achados "${nome}: ${CMAKE_MATCH_0}")
        endif()
    endforeach()
endforeach()
list(LENGTH arquivos quantos)
if(quantos EQUAL 0)
    message(FATAL_ERROR "no file of the core found in ${PASTA}")
endif()
if(achados)
    list(JOIN achados "\n  " lista)
    message(FATAL_ERROR "Qt in the core:\n  ${lista}")
endif()
message(STATUS "${quantos} files of the core, none with Qt in it")
