# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
# Precompiled headers: most of the compile time of a source goes into parsing Qt's headers, and a
# test program's into <QtTest>, which brings all of Qt Core along. Here they are parsed once per
# library, and once per test folder, instead of once per source.
#
# The compiler takes a precompiled header only where the macros that Qt's headers read are
# defined as when it was made (QT_WIDGETS_LIB, QT_GUI_LIB, QT_NO_CAST_FROM_ASCII, and with Qt 6
# the test folder in QT_TESTCASE_BUILDDIR), and with the same code generation options; CMake
# adds -Winvalid-pch, so a header that does not fit is a warning (an error with -Werror).
# Therefore:
#  - a product library with several sources gets headers of its own, made with its own flags
#    (breadcrumb_precompile_headers);
#  - the test programs of a folder share one precompiled header per set of Qt modules used
#    (Qt Core and Qt Test, or Qt Widgets and Qt Test as well), made by a small target of the
#    folder that has nothing else to build, so that the programs wait for nothing but it
#    (breadcrumb_share_test_headers, which breadcrumb_add_test arranges at the end of the
#    folder). The test kits include little of Qt, and compile faster without <QtTest>.
#
# They are off by default: each precompiled header takes 110 to 275 MB, about 3.5 GB for the four
# builds of CI, and a source that lacks an include would still compile with them. Turned on with
# BREADCRUMB_PRECOMPILE_HEADERS=ON, they save about a tenth of a build's time.

option(BREADCRUMB_PRECOMPILE_HEADERS "Precompile the Qt headers that the sources share" OFF)
# Deferred calls need CMake 3.19.
if(CMAKE_VERSION VERSION_LESS 3.19)
    set(BREADCRUMB_PRECOMPILE_HEADERS OFF)
endif()

# The Qt headers that the sources of the model and the checker include the most.
set(BREADCRUMB_PCH_CORE
    <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject>
    <QJsonValue> <QList> <QMap> <QObject> <QPointer> <QSet> <QString> <QStringList> <QVector>
    <algorithm> <memory>)
# Those of the bar besides.
set(BREADCRUMB_PCH_WIDGETS ${BREADCRUMB_PCH_CORE}
    <QAccessible> <QAction> <QApplication> <QLayout> <QMenu> <QTimer> <QToolButton> <QWidget>)
# The test programs include <QtTest> (all of Qt Core), those of widgets the widgets they drive
# as well.
set(BREADCRUMB_PCH_TEST_CORE <QtTest> <memory>)
set(BREADCRUMB_PCH_TEST_WIDGETS ${BREADCRUMB_PCH_TEST_CORE}
    <QAction> <QApplication> <QLayout> <QMenu> <QPushButton> <QToolButton> <QWidget> <QWindow>)

# breadcrumb_precompile_headers(<target> CORE|WIDGETS): precompiles the Qt headers of the
# product's sources that use Qt Core only, or Qt Widgets too, for <target> alone.
function(breadcrumb_precompile_headers target modules)
    if(BREADCRUMB_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} PRIVATE ${BREADCRUMB_PCH_${modules}})
    endif()
endfunction()

# breadcrumb_share_test_headers_at_end(): calls breadcrumb_share_test_headers once at the end of
# the current folder's CMakeLists.txt, where its targets are all defined.
function(breadcrumb_share_test_headers_at_end)
    get_directory_property(deferred BREADCRUMB_TEST_HEADERS_DEFERRED)
    if(BREADCRUMB_PRECOMPILE_HEADERS AND NOT deferred)
        set_property(DIRECTORY PROPERTY BREADCRUMB_TEST_HEADERS_DEFERRED ON)
        cmake_language(DEFER CALL breadcrumb_share_test_headers)
    endif()
endfunction()

# breadcrumb_qt_usage(<variable> <target>): the Qt modules whose usage requirements <target>
# compiles with, as one of the header sets TEST_CORE (Qt Core and Qt Test) and TEST_WIDGETS
# (Qt Widgets and Qt Test), or empty for any other mix. Follows the libraries linked and the
# interfaces of those, as CMake passes on definitions; $<LINK_ONLY:...> passes on none.
function(breadcrumb_qt_usage variable target)
    get_target_property(pending ${target} LINK_LIBRARIES)
    if(NOT pending)
        set(pending "")
    endif()
    set(seen "")
    while(pending)
        list(POP_FRONT pending item)
        if(item MATCHES "^\\$<LINK_ONLY:" OR NOT TARGET "${item}" OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${item}")
        get_target_property(interface "${item}" INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND pending ${interface})
        endif()
    endwhile()
    # Qt's own names (Qt5::Widgets) and its versionless ones (Qt::Widgets) alike. <QtTest> reads
    # the definitions of Qt Gui, Qt Widgets and Qt Network; a program that uses any module but
    # those of the two sets, and Qt Svg, compiles as it is.
    set(modules "")
    foreach(item IN LISTS seen)
        if(item MATCHES "^Qt[0-9]*::(.+)$" AND NOT CMAKE_MATCH_1 IN_LIST modules)
            list(APPEND modules ${CMAKE_MATCH_1})
        endif()
    endforeach()
    list(REMOVE_ITEM modules Core Platform Svg)
    list(SORT modules)
    if(modules STREQUAL "Test")
        set(${variable} TEST_CORE PARENT_SCOPE)
    elseif(modules STREQUAL "Gui;Test;Widgets")
        set(${variable} TEST_WIDGETS PARENT_SCOPE)
    else()
        set(${variable} "" PARENT_SCOPE)
    endif()
endfunction()

# breadcrumb_share_test_headers(): gives the test programs of the current folder their
# precompiled headers, one set for those that use Qt Core and Qt Test and one for those that use
# Qt Widgets as well (breadcrumb_qt_usage), each made once by a target of the folder's own. Making
# one takes as long as compiling a few programs, so a folder with fewer than
# BREADCRUMB_PCH_MIN_PROGRAMS programs of a set compiles them as they are. Call it once all of
# the folder's programs exist, at the end of its CMakeLists.txt.
set(BREADCRUMB_PCH_MIN_PROGRAMS 6)
function(breadcrumb_share_test_headers)
    if(NOT BREADCRUMB_PRECOMPILE_HEADERS)
        return()
    endif()
    get_directory_property(targets BUILDSYSTEM_TARGETS)
    set(TEST_CORE_programs "")
    set(TEST_WIDGETS_programs "")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        if(NOT type STREQUAL "EXECUTABLE" OR own OR reused)
            continue()
        endif()
        breadcrumb_qt_usage(headers ${target})
        if(headers)
            list(APPEND ${headers}_programs ${target})
        endif()
    endforeach()
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    foreach(headers TEST_CORE TEST_WIDGETS)
        list(LENGTH ${headers}_programs count)
        if(count LESS BREADCRUMB_PCH_MIN_PROGRAMS)
            continue()
        endif()
        string(TOLOWER "${folder}_${headers}_headers" holder)
        breadcrumb_add_header_holder(${holder} ${headers})
        foreach(target IN LISTS ${headers}_programs)
            target_precompile_headers(${target} REUSE_FROM ${holder})
        endforeach()
    endforeach()
endfunction()

# breadcrumb_add_header_holder(<holder> <header set>): the target that makes a folder's
# precompiled header set, compiled as the folder's programs are.
function(breadcrumb_add_header_holder holder headers)
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${holder}.cpp")
    file(CONFIGURE OUTPUT "${source}"
         CONTENT "// Compiled with the precompiled headers of ${holder}, which is what it is for.\n")
    add_library(${holder} OBJECT "${source}")
    set(qt Qt${BREADCRUMB_QT_MAJOR})
    if(headers STREQUAL "TEST_WIDGETS")
        target_link_libraries(${holder} PRIVATE ${qt}::Widgets ${qt}::Test)
    else()
        target_link_libraries(${holder} PRIVATE ${qt}::Core ${qt}::Test)
    endif()
    # A library is compiled with -fPIC, a program with -fPIE; the compiler takes a header only
    # with the setting it was made with. The one given last counts, and Qt's -fPIC, where its
    # targets ask for it, comes after both.
    target_compile_options(${holder} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    target_precompile_headers(${holder} PRIVATE ${BREADCRUMB_PCH_${headers}})
endfunction()
