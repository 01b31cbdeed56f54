#pragma once
// Object: anything with a process-unique instance id and a name. Destroying one is deferred
// to the end of the frame; once destroyed, every Ref to it reads empty.

#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

class Object;

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    Object* object = nullptr;
};

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return m_instanceId; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // True from the Destroy call until the object is gone.
    bool IsDestroyPending() const { return m_destroyPending; }

    // "name (Type)", the form a log line shows.
    virtual std::string ToString() const;

    const std::shared_ptr<LifeToken>& Token() const { return m_token; }

protected:
    friend class World;
    void MarkDestroyPending() { m_destroyPending = true; }

private:
    int m_instanceId;
    std::string m_name;
    bool m_destroyPending = false;
    std::shared_ptr<LifeToken> m_token;
};

// The type's name without namespace ("EventManager").
std::string ShortTypeName(const std::type_info& type);

// Destroys the object at the end of the frame (a game object with its children and components).
void Destroy(Object* object);

}  // namespace engine
