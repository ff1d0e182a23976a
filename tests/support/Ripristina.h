#pragma once

// Sets a global for the life of a test or a benchmark and puts back the value
// it had, also when the test stops early, so nothing depends on which ran before.
template <class T>
class Ripristina {
  public:
    Ripristina(T& globale, T valore) : globale(globale), precedente(globale) { globale = valore; }
    ~Ripristina() { globale = precedente; }
    Ripristina(const Ripristina&) = delete;
    Ripristina& operator=(const Ripristina&) = delete;

  private:
    T& globale;
    T precedente;
};
