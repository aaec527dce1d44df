-- Penalty and refund records of cancelled reservations: raised and requested
-- by reservation staff, confirmed by the refund desk. The depositor's phone
-- is stored enciphered like the other personal columns.
CREATE TABLE CB020MS (
    KEY_SEQ         BIGINT        NOT NULL PRIMARY KEY,
    RSV_NO          VARCHAR(10)   NOT NULL,
    IPGUM_INFO      VARCHAR(200),
    APP_DATE        VARCHAR(8)    NOT NULL,
    RSV_AMT         BIGINT        DEFAULT 0 NOT NULL,
    PENALTY_AMT     BIGINT        DEFAULT 0 NOT NULL,
    USE_AMT         BIGINT        DEFAULT 0 NOT NULL,
    ACCEPT_YN       VARCHAR(1)    DEFAULT 'N' NOT NULL,
    ACCEPT_DATE     VARCHAR(8),
    ACCEPT_EMP_NO   VARCHAR(10),
    ACCEPT_REMARKS  VARCHAR(100),
    BANK_CODE       VARCHAR(20),
    ACCT_NO         VARCHAR(20),
    DEPOSITOR       VARCHAR(20),
    IPGUM_PHONE     VARCHAR(100),
    REFUND_AMT      BIGINT        DEFAULT 0 NOT NULL,
    REFUND_YN       VARCHAR(1)    DEFAULT 'N' NOT NULL,
    REFUND_DATE     VARCHAR(8),
    REFUND_EMP_NO   VARCHAR(10),
    REFUND_REMARKS  VARCHAR(100),
    SMS_GUBUN       VARCHAR(1),
    I_EMP_NO        VARCHAR(10),
    I_DATE          VARCHAR(19),
    I_IP            VARCHAR(15),
    U_EMP_NO        VARCHAR(10),
    U_DATE          VARCHAR(19),
    U_IP            VARCHAR(15)
);
CREATE INDEX IX_CB020MS_01 ON CB020MS (APP_DATE, RSV_NO);
CREATE INDEX IX_CB020MS_02 ON CB020MS (RSV_NO);
CREATE INDEX IX_CB020MS_03 ON CB020MS (REFUND_DATE);

-- Reservation numbers the accounting desk keeps by hand for the refund
-- history's list choices; the client only reads it.
CREATE TABLE IF NOT EXISTS aaaddd (
    필드1           VARCHAR(10)
);
