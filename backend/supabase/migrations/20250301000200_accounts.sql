-- Accounts: the profile made at sign-up from the user metadata, the friend code, the birthday
-- and the two-step account deletion.

-- Helpers that the procedures share. Clients get no usage on this schema, so nothing here can
-- be called directly; row-level policies may still use functions it holds.
create schema private;
revoke all on schema private from public;

-- The signed-in user, or an error for a request without one.
create function private.me() returns uuid
language plpgsql stable
set search_path = ''
as $$
declare
  uid uuid := auth.uid();
begin
  if uid is null then
    raise exception 'not signed in' using errcode = '42501';
  end if;
  return uid;
end
$$;

-- Daily caps count by the calendar day in Korea, where the app's users live.
create function private.today() returns date
language sql stable
set search_path = ''
as $$
  select (now() at time zone 'Asia/Seoul')::date
$$;

-- Operators tune the daily caps here without a new migration.
create table private.settings (
  name text primary key,
  value integer not null
);

create function private.setting(p_name text) returns integer
language sql stable
set search_path = ''
as $$
  select value from private.settings where name = p_name
$$;

-- A month and day that some year has (29 February included).
create function private.valid_birthday(p_month integer, p_day integer) returns boolean
language sql immutable
set search_path = ''
as $$
  select p_month between 1 and 12
     and p_day between 1 and case when p_month = 2 then 29 when p_month in (4, 6, 9, 11) then 30 else 31 end
$$;

create table public.profiles (
  id uuid primary key references auth.users (id) on delete cascade,
  nickname text,
  friend_code text not null unique check (friend_code ~ '^TOVAK-[A-Z0-9]{4}$'),
  birth_month smallint,
  birth_day smallint,
  marketing_opt_in boolean not null default false,
  terms_agreed_at timestamptz,
  deletion_requested_at timestamptz,
  created_at timestamptz not null default now(),
  constraint profiles_birthday_valid check (
    (birth_month is null and birth_day is null) or private.valid_birthday(birth_month, birth_day))
);

alter table public.profiles enable row level security;
revoke all on table public.profiles from anon;
grant select on table public.profiles to authenticated;
create policy "own profile: select" on public.profiles for select to authenticated
  using (id = (select auth.uid()));

create function private.new_friend_code() returns text
language sql volatile
set search_path = ''
as $$
  select 'TOVAK-' || string_agg(substr('ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789', 1 + floor(random() * 36)::integer, 1), '')
  from generate_series(1, 4)
$$;

-- A malformed stamp in the metadata must not stop a sign-up.
create function private.try_timestamptz(p_text text) returns timestamptz
language plpgsql stable
set search_path = ''
as $$
begin
  return p_text::timestamptz;
exception
  when others then
    return null;
end
$$;

create function private.handle_new_user() returns trigger
language plpgsql security definer
set search_path = ''
as $$
declare
  meta jsonb := coalesce(new.raw_user_meta_data, '{}'::jsonb);
  nick text;
  month integer;
  day integer;
  attempts integer := 0;
begin
  if jsonb_typeof(meta -> 'nickname') = 'string' then
    nick := nullif(btrim(meta ->> 'nickname'), '');
  end if;
  if jsonb_typeof(meta -> 'birth_month') = 'number' and jsonb_typeof(meta -> 'birth_day') = 'number' then
    month := trunc((meta ->> 'birth_month')::numeric);
    day := trunc((meta ->> 'birth_day')::numeric);
    if not private.valid_birthday(month, day) then
      month := null;
      day := null;
    end if;
  end if;

  -- About 1.7 million codes exist; a collision just draws again.
  loop
    insert into public.profiles (id, nickname, friend_code, birth_month, birth_day, marketing_opt_in, terms_agreed_at)
    values (new.id, nick, private.new_friend_code(), month, day,
            coalesce(meta -> 'marketing_opt_in' = 'true'::jsonb, false),
            case when jsonb_typeof(meta -> 'terms_agreed_at') = 'string'
                 then private.try_timestamptz(meta ->> 'terms_agreed_at') end)
    on conflict (friend_code) do nothing;
    exit when found;
    attempts := attempts + 1;
    if attempts >= 100 then
      raise exception 'no free friend code';
    end if;
  end loop;
  return new;
end
$$;

create trigger on_auth_user_created
  after insert on auth.users
  for each row execute function private.handle_new_user();

-- Both null clear the birthday.
create function public.set_my_birthday(p_month integer, p_day integer) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  if (p_month is null) <> (p_day is null)
     or (p_month is not null and not private.valid_birthday(p_month, p_day)) then
    raise exception 'invalid birthday';
  end if;
  update public.profiles set birth_month = p_month, birth_day = p_day where id = private.me();
end
$$;

-- Records the request; the account is erased 72 hours later unless it is cancelled.
create function public.delete_my_account() returns void
language sql security definer
set search_path = ''
as $$
  update public.profiles
  set deletion_requested_at = coalesce(deletion_requested_at, now())
  where id = private.me()
$$;

create function public.my_deletion_requested_at() returns timestamptz
language sql stable security definer
set search_path = ''
as $$
  select deletion_requested_at from public.profiles where id = private.me()
$$;

create function public.cancel_account_deletion() returns void
language sql security definer
set search_path = ''
as $$
  update public.profiles set deletion_requested_at = null where id = private.me()
$$;

-- Erases the accounts whose deletion was asked for more than 72 hours ago, with every row that
-- belongs to them. Run by the operator's scheduled job; their photo files go through the
-- storage API. Returns how many accounts were erased.
create function public.purge_expired_accounts() returns integer
language plpgsql security definer
set search_path = ''
as $$
declare
  erased integer;
begin
  delete from auth.users
  where id in (select id from public.profiles where deletion_requested_at < now() - interval '72 hours');
  get diagnostics erased = row_count;
  return erased;
end
$$;

revoke execute on function public.set_my_birthday(integer, integer) from public, anon;
revoke execute on function public.delete_my_account() from public, anon;
revoke execute on function public.my_deletion_requested_at() from public, anon;
revoke execute on function public.cancel_account_deletion() from public, anon;
revoke execute on function public.purge_expired_accounts() from public, anon, authenticated;
grant execute on function public.set_my_birthday(integer, integer) to authenticated;
grant execute on function public.delete_my_account() to authenticated;
grant execute on function public.my_deletion_requested_at() to authenticated;
grant execute on function public.cancel_account_deletion() to authenticated;
grant execute on function public.purge_expired_accounts() to service_role;
