# interface building blocks
list(APPEND APP_CPP_SOURCES
    components/animationmath.h components/animationmath.cpp
    components/animationparams.h components/animationparams.cpp
    components/motion.h components/motion.cpp
    components/componenthost.h components/componenthost.cpp
    components/directpainteditem.h components/directpainteditem.cpp
    components/dailyticker.h components/dailyticker.cpp
    components/shadows.h components/shadows.cpp
    components/reorderdrop.h components/reorderdrop.cpp
    components/snapshotlistmodel.h components/snapshotlistmodel.cpp
    components/widelayout.h components/widelayout.cpp
    components/groupedrowsmodel.h components/groupedrowsmodel.cpp
    components/animatedstepsrow.h components/animatedstepsrow.cpp
    components/accessibilitywatch.h components/accessibilitywatch.cpp
    components/revealhost.h components/revealhost.cpp
    components/showntransition.h components/showntransition.cpp
    components/insertremovetransition.h components/insertremovetransition.cpp
)

set(_components_singletons
    qml/components/Theme.qml
    qml/components/Dialogs.qml
    qml/components/Snackbars.qml
)
set_source_files_properties(${_components_singletons} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)

list(APPEND APP_QML_FILES
    ${_components_singletons}
    qml/components/AnimatedInsertRemove.qml
    qml/components/AnimatedInsertRemoveColumn.qml
    qml/components/AnimatedRotation.qml
    qml/components/AskingDialog.qml
    qml/components/AskingDialogButton.qml
    qml/components/CrossFade.qml
    qml/components/DailyBuilder.qml
    qml/components/DialogContent.qml
    qml/components/HideShowTransition.qml
    qml/components/HighlightTransition.qml
    qml/components/HintToolTip.qml
    qml/components/ReorderProxy.qml
    qml/components/ScaleYTransition.qml
    qml/components/ScrollToTop.qml
    qml/components/EmptyState.qml
    qml/components/FocusReveal.qml
    qml/components/ReorderDrag.qml
    qml/components/ReorderEntry.qml
    qml/components/SnackbarHost.qml
    qml/components/TextWithIcon.qml
    qml/components/TooltipWidget.qml
    qml/components/TextButton.qml
    qml/components/ButtonShade.qml
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
