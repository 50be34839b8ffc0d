// Scenes, transitions and the manager that runs them: the current scene, the one that follows
// it, and the transitions out of the one and into the other.
#pragma once

namespace oru::game {

class SceneManager;

class IScene {
  public:
    virtual ~IScene() = default;
    virtual void start() = 0;
    virtual int update() = 0; // non-zero ends the program
    virtual int draw() = 0;   // non-zero stops the manager's draw step for this frame
    void setManager(SceneManager* owner) { manager = owner; }

  protected:
    SceneManager* manager = nullptr;
};

class ITransition {
  public:
    virtual ~ITransition() = default;
    virtual void start() = 0;
    virtual int update() = 0;
    virtual int draw() = 0;
    virtual bool finished() = 0;
};

// Background work a scene may offer; the tool declares it but never starts a thread.
class IThreadRunable {
  public:
    virtual ~IThreadRunable() = default;
    virtual int work() = 0;
};

// Owns all four pointers and deletes them when it is destroyed.
class SceneManager {
  public:
    SceneManager() = default;
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Makes the scene current (deleting any current one), gives it the back pointer and starts it.
    void setCurrent(IScene* scene);
    // The scene to switch to once the outgoing transition finishes, and the transitions.
    void setNext(IScene* scene);
    void setOutgoing(ITransition* transition);
    void setIncoming(ITransition* transition);

    IScene* currentScene() { return current; }
    // The frame's update of the running transition: the outgoing one when there is one.
    void updateTransition();
    // The frame's draw step: the scene, then the transitions, switching scenes when the
    // outgoing transition has finished.
    void draw();

  private:
    IScene* current = nullptr;
    IScene* next = nullptr;
    ITransition* incoming = nullptr;
    ITransition* outgoing = nullptr;
};

} // namespace oru::game
