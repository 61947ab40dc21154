-- Consent to and daily use of the picture analysis. The analysis function spends and refunds
-- the quota with the service role; users read their status and give or withdraw consent.

insert into private.settings (name, value) values ('capture_daily_limit', 10);

create table public.ai_consents (
  user_id uuid primary key references auth.users (id) on delete cascade,
  consented boolean not null,
  consented_at timestamptz,
  updated_at timestamptz not null default now()
);

create table public.ai_usage (
  user_id uuid not null references auth.users (id) on delete cascade,
  day date not null,
  used integer not null default 0 check (used >= 0),
  primary key (user_id, day)
);

alter table public.ai_consents enable row level security;
alter table public.ai_usage enable row level security;
revoke all on table public.ai_consents, public.ai_usage from anon, authenticated;
grant select on table public.ai_consents, public.ai_usage to authenticated;
create policy "own consent: select" on public.ai_consents for select to authenticated
  using (user_id = (select auth.uid()));
create policy "own usage: select" on public.ai_usage for select to authenticated
  using (user_id = (select auth.uid()));

-- Always one row: a list is what the app expects.
create function public.ai_status()
returns table (consented boolean, used integer, daily_limit integer)
language sql stable security definer
set search_path = ''
as $$
  select coalesce(c.consented, false), coalesce(u.used, 0), private.setting('capture_daily_limit')
  from (select private.me() as uid) me
  left join public.ai_consents c on c.user_id = me.uid
  left join public.ai_usage u on u.user_id = me.uid and u.day = private.today()
$$;

create function public.ai_set_consent(p_agree boolean) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  if p_agree is null then
    raise exception 'invalid answer';
  end if;
  insert into public.ai_consents (user_id, consented, consented_at)
  values (private.me(), p_agree, case when p_agree then now() end)
  on conflict (user_id) do update
  set consented = excluded.consented, consented_at = excluded.consented_at, updated_at = now();
end
$$;

-- Takes one analysis from the user's quota of today, before the analysis answers. Refuses with
-- the words the app knows ("consent_required", "quota_exceeded"); returns what is left.
create function public.ai_use_quota(p_user uuid) returns integer
language plpgsql security definer
set search_path = ''
as $$
declare
  daily_limit integer := private.setting('capture_daily_limit');
  used_today integer;
begin
  if not exists (select 1 from public.ai_consents where user_id = p_user and consented) then
    raise exception 'consent_required';
  end if;
  insert into public.ai_usage (user_id, day) values (p_user, private.today()) on conflict do nothing;
  select used into used_today from public.ai_usage where user_id = p_user and day = private.today() for update;
  if used_today >= daily_limit then
    raise exception 'quota_exceeded';
  end if;
  update public.ai_usage set used = used + 1 where user_id = p_user and day = private.today();
  return daily_limit - used_today - 1;
end
$$;

-- Gives back an analysis that found nothing.
create function public.ai_refund_quota(p_user uuid) returns void
language sql security definer
set search_path = ''
as $$
  update public.ai_usage set used = used - 1 where user_id = p_user and day = private.today() and used > 0
$$;

revoke execute on function public.ai_status() from public, anon;
revoke execute on function public.ai_set_consent(boolean) from public, anon;
revoke execute on function public.ai_use_quota(uuid) from public, anon, authenticated;
revoke execute on function public.ai_refund_quota(uuid) from public, anon, authenticated;
grant execute on function public.ai_status() to authenticated;
grant execute on function public.ai_set_consent(boolean) to authenticated;
grant execute on function public.ai_use_quota(uuid) to service_role;
grant execute on function public.ai_refund_quota(uuid) to service_role;
