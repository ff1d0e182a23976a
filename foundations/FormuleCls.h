#pragma once

// Concrete formulas of the design codes, one per quantity. Arguments and
// results are internal stresses (kg/cm2) unless a name says MPa; the codes'
// MPa formulas convert with daMPa / inMPa or their exact SI forms.

// Class codes above this one (C50/60) are high-strength classes.
constexpr int kClasseMassimaOrdinaria = 5060;
// American family: f'c from this internal value on uses the high-strength law.
constexpr double kFcSogliaAltaResistenzaAci = 500.0;

// Codes 0 to 3.
double fckDaRck(double rck);
double resistenzaFlessioneMedia(double fctm);
double resistenzaTrazioneCaratteristica(double fctm);
double resistenzaTrazioneCalcolo(double fctk, double gammaC);
double tensioneAderenzaCalcolo(double fctk, double gammaC);

// Code 0.
double moduloElasticoDM96(double rck);
double resistenzaTrazioneMediaDM96(double rck);

// Code 1.
double moduloElasticoNTC2005(double rcm);
double resistenzaCalcoloNTC2005(double rck);
double resistenzaTrazioneMediaNTC2005(double rck);

// Codes 2 and 3.
double resistenzaMediaNTC2008(double fck);
double moduloElasticoNTC2008(double fcm);
double resistenzaCalcoloNTC2008(double alfa, double fck, double gammaC);
double resistenzaTrazioneMediaNTC2008(double fck, double fcm, int classeCls);
double deformazionePiccoNTC2008(double fck, int classeCls);
double deformazioneUltimaNTC2008(double fck, int classeCls);

// Parabola-rectangle law of the high-strength classes, fc in MPa.
double esponenteParabolaAltaResistenza(double fcMPa);
double deformazionePiccoAltaResistenza(double fcMPa);
double deformazioneUltimaAltaResistenza(double fcMPa);

// American family (f'c internal).
double moduloElasticoACI(double fc);
double resistenzaTrazioneACI(double fc);

// beta1 of the rectangular stress block for f'c (internal).
double calcolaBeta1(double fc, int norma);
// tau_Rd of the cyclic shear check (internal).
double calcTauRd(double rck);
