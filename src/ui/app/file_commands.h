#pragma once

#include "core/model/document.h"

#include <QWidget>

namespace pelmo {

class StatusBar;

/// New, Open and Save, with the questions that they ask and the messages that they show.
class FileCommands
{
public:
    FileCommands(CRZ42TextDoc& document, QWidget* window, StatusBar* statusBar)
        : m_document(document),
          m_window(window),
          m_statusBar(statusBar)
    {
    }

    void OnFileNew();
    void OnFileOpen();
    /// Opens a project that was named some other way than in the file dialog.
    void LoadProject(const QString& path);
    void OnFileSave();
    void OnFileSaveAs();

    /// A save that Open asks for shows neither its progress nor its closing message.
    enum class SaveStyle { Announced, Quiet };

    /// Offers to save a modified project. True when it may now be given up.
    bool SaveModified(SaveStyle style = SaveStyle::Announced);

private:
    /// Asks for a file when the path is empty. True when the project was saved.
    bool SaveProject(QString path, SaveStyle style);
    QString AskSavePath() const;
    QString CurrentPath() const;

    CRZ42TextDoc& m_document;
    QWidget* m_window;
    StatusBar* m_statusBar;
};

} // namespace pelmo
